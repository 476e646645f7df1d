#include "screens/iap_score_bar.h"

#include "core/app_delegate.h"
#include "core/enums.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "model/resources_data.h"
#include "screens/panel_parts/score_bar.h"

void IapScoreBar::Awake() {
    textCoins = ScoreBarParts::textCoins.In(GetNode());
    textBucks = ScoreBarParts::textBucks.In(GetNode());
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
