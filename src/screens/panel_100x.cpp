/*
 * Runs the reward from video to collection as a small state machine held in isWatched and
 * collectReady. A finished video swaps the offer for the counting view and starts a coroutine that
 * adds the multiplied income to value once a second; when the time is up it shows the collect
 * button. Collecting hands value to the reward action and, if that succeeds, returns both flags to
 * the offer state and hides the content. Parts missing from the layout are skipped, so the state
 * advances without them.
 */
#include "screens/panel_100x.h"

#include <fmt/format.h>

#include <utility>

#include "core/big_number.h"
#include "core/clicker_calculation.h"
#include "core/constants.h"
#include "core/enums.h"
#include "core/number_notation.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "model/actions/reward_actions.h"
#include "model/income.h"
#include "model/reward_cooldown.h"
#include "screens/panel_parts/hundredfold.h"
#include "services/ad_viewer.h"
#include "services/mobile_ads_manager.h"
#include "services/video_ads_manager.h"
#include "store/transaction.h"

namespace {

using CC = ClickerCalculation;

BigNumber CurrentIncome() { return income::RewardBase(income::Reward::Hundredfold); }

int Multiplier() { return Tuning::Current().hundredfold.incomeMultiplier; }

std::string WholeSeconds(float seconds) { return std::to_string(static_cast<int>(seconds)); }

}  // namespace

void Panel100X::Awake() {
    const engine::Node& root = GetNode();
    objHolder = HundredfoldParts::objHolder.In(root);
    objWatched = HundredfoldParts::objWatched.In(root);
    objUNWatched = HundredfoldParts::objUNWatched.In(root);
    btnWatch = HundredfoldParts::btnWatch.In(root);
    btnCollect = HundredfoldParts::btnCollect.In(root);
    btnCross = HundredfoldParts::btnCross.In(root);
    txtValue = HundredfoldParts::txtValue.In(root);
    txtTimer = HundredfoldParts::txtTimer.In(root);
    if (btnWatch) btnWatch->AddListener([this] { OnClickAd(); });
    if (btnCollect) btnCollect->AddListener([this] { OnclickCollect(); });
    if (btnCross) btnCross->AddListener([this] { OnClickCross(); });
    // Puts the flags and their nodes into the offer state, whatever the template had switched on.
    SetIsCollectReady(false);
    SetIsWatched(false);
}

void Panel100X::SetIsWatched(bool watched) {
    isWatched = watched;
    if (objWatched) objWatched->SetActive(watched);
    if (objUNWatched) objUNWatched->SetActive(!watched);
}

void Panel100X::SetIsCollectReady(bool ready) {
    collectReady = ready;
    if (btnCollect) btnCollect->GetNode().SetActive(ready);
}

void Panel100X::SetValue(BigNumber amount) {
    value = std::move(amount);
    if (txtValue) txtValue->text = fmt::format("+{}", ShowAmount(value));
}

void Panel100X::OnClickAd() {
    auto* ads = Tolvo::VideoAdsManager::Instance;
    // No video is asked for while the reward cools down, even if one is ready.
    if (!ads || !ads->IsVideoAdsAvailable() || reward_cooldown::HundredfoldSecondsLeft() > 0) return;
    // The video may outlast the panel, so the callback holds a weak reference and does nothing
    // once the panel is gone.
    engine::Weak<Panel100X> self(this);
    Tolvo::AdViewer::Instance().ShowVideoAdOrCrossPromo(
        [self](bool isFinished) {
            if (Panel100X* panel = self.Get()) panel->ProvideContent(isFinished);
        },
        "Panel100X",
        std::to_string(Multiplier()) + " times your income every second for " + WholeSeconds(waitTime) + " seconds");
}

void Panel100X::ProvideContent(bool isFinished) {
    if (!isFinished) return;
    SetIsWatched(true);
    // One count at a time: a second start would add the income twice a second.
    StopCoroutine("GenerateMoney");
    StartCoroutine(GenerateMoney(), "GenerateMoney");
}

engine::Task Panel100X::GenerateMoney() {
    float elapsed = 0;
    SetValue(CC::getNewVector("0"));
    if (txtTimer) txtTimer->text = WholeSeconds(waitTime);
    for (;;) {
        // The test comes before the addition and is strict: with waitTime 3, income is added at
        // elapsed 0, 1, 2 and 3, four times, while the timer shows 3, 2, 1 and 0.
        if (elapsed > waitTime) {
            SetIsCollectReady(true);
            co_return;
        }
        if (txtTimer) txtTimer->text = WholeSeconds(waitTime - elapsed);
        // Income and multiplier are read again each second, so a change while counting affects the
        // remaining additions.
        SetValue(
            CC::addition(value, CC::multiplication(CurrentIncome(), CC::getNewVector(std::to_string(Multiplier())))));
        co_await Constants::oneSec;
        elapsed += 1;
    }
}

void Panel100X::OnclickCollect() {
    if (!IsCollectReady()) return;
    // A refused action leaves value and the button as they are, so the player can press again.
    if (!actions::CollectHundredfold(value).Done()) return;
    SetIsCollectReady(false);
    SetIsWatched(false);
    auto& interstitials = Tolvo::MobileAdsManager::GetInstance();
    if (interstitials.IsInterstitialAdAvialable()) interstitials.ShowInterstitial();
    OnClickCross();
}

void Panel100X::OnClickCross() {
    if (objHolder) objHolder->SetActive(false);
}
