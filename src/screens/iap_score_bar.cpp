/*
 * Shows the wallet's gem count in a label, once at the start and again at each wallet change,
 * until the bar is destroyed.
 */
#include "screens/iap_score_bar.h"

#include "core/app_delegate.h"
#include "core/change_signal.h"
#include "core/enums.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "model/resources_data.h"
#include "screens/panel_parts/score_bar.h"

void IapScoreBar::Awake() { textBucks = ScoreBarParts::textBucks.In(GetNode()); }

void IapScoreBar::Start() {
    UpdateScoreBar();
    // A negative id means not subscribed, so a repeated Start adds no second subscription.
    if (subscription_ < 0)
        subscription_ = ChangeSignal::Subscribe({Change::wallet}, [this](Changes) { UpdateScoreBar(); });
}

void IapScoreBar::OnDestroy() {
    if (subscription_ >= 0) ChangeSignal::Unsubscribe(subscription_);
    // The destructor calls OnDestroy again; the reset keeps it from unsubscribing twice.
    subscription_ = -1;
}

void IapScoreBar::UpdateScoreBar() {
    const auto& wallet = ResourcesData::sharedManager();
    if (textBucks)
        textBucks->text =
            AppDelegate::GetStringFromValue(wallet.AmountOfResources(static_cast<int>(ResourceIndex::bucksIndex)));
}
