/*
 * Fills two labels, found once by name when the component wakes, with the coins and gems of the
 * shared wallet. The numbers are a snapshot taken at start, so a later change needs another
 * UpdateScoreBar call.
 */
#include "screens/iap_score_bar.h"

#include "core/app_delegate.h"
#include "core/enums.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "kit/panel_parts.h"
#include "model/resources_data.h"

void IapScoreBar::Awake() {
    textCoins = panel_parts::Find<engine::Label>(GetNode(), "textCoins");
    textBucks = panel_parts::Find<engine::Label>(GetNode(), "textBucks");
}

void IapScoreBar::UpdateScoreBar() {
    const auto& wallet = ResourcesData::sharedManager();
    if (textCoins)
        textCoins->text =
            AppDelegate::GetStringFromValue(wallet.AmountOfResources(static_cast<int>(ResourceIndex::coinsIndex)));
    if (textBucks)
        textBucks->text =
            AppDelegate::GetStringFromValue(wallet.AmountOfResources(static_cast<int>(ResourceIndex::bucksIndex)));
}
