/*
 * Offers a lump of cash for a watched video and takes the jackpot button off the top bar once the
 * offer ends. Start wires the buttons and has LoadData store the amount, which both the label and
 * the later payment use, so the player gets the figure shown even if the income changes meanwhile.
 * The two dismissing buttons go through RemoveFromParent, the video's outcome through ApplyVideo.
 */
#include "screens/panel_jackpot.h"

#include "core/big_number.h"
#include "core/clicker_calculation.h"
#include "core/enums.h"
#include "core/number_notation.h"
#include "core/tuning.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "kit/panel_parts.h"
#include "model/actions/reward_actions.h"
#include "model/income.h"
#include "screens/panel_home_resources.h"
#include "screens/panel_parts/jackpot.h"
#include "services/ad_viewer.h"
#include "services/mobile_ads_manager.h"
#include "services/video_ads_manager.h"
#include "store/transaction.h"

namespace {

void HideJackpotButton() {
    auto* bar = PanelHomeResources::SharedManager();
    if (bar && bar->BtnWizard) bar->BtnWizard->GetNode().SetActive(false);
}

}  // namespace

void PanelJackpot::Awake() {
    const engine::Node& root = GetNode();
    BtnMissOut = JackpotParts::BtnMissOut.In(root);
    BtnAdWatch = JackpotParts::BtnAdWatch.In(root);
    BtnBack = JackpotParts::BtnBack.In(root);
    LblAmount = JackpotParts::LblAmount.In(root);
}

void PanelJackpot::Start() {
    if (BtnMissOut) BtnMissOut->AddListener([this] { RemoveFromParent(); });
    if (BtnBack) BtnBack->AddListener([this] { RemoveFromParent(); });
    if (BtnAdWatch) BtnAdWatch->AddListener([this] { BtnAdWatchCallBack(); });
    LoadData();
}

BigNumber PanelJackpot::GetIDleCashAmount() { return income::RewardBase(income::Reward::Jackpot); }

void PanelJackpot::LoadData() {
    // The amount is seconds times base income: 600 tuned seconds at a base of 50 a second would
    // give 30,000.
    jackpotAmount = ClickerCalculation::multiplication(Tuning::Current().jackpotIncomeSeconds, GetIDleCashAmount());
    if (LblAmount) LblAmount->text = ShowAmount(jackpotAmount);
}

void PanelJackpot::BtnAdWatchCallBack() {
    auto* ads = Tolvo::VideoAdsManager::Instance;
    // With no video ready, the tap does nothing and the panel stays open.
    if (!ads || !ads->IsVideoAdsAvailable()) return;
    engine::Weak<PanelJackpot> self(this);
    // The amount travels with the request, so a panel closed meanwhile still pays once.
    Tolvo::AdViewer::Instance().ShowVideoAdOrCrossPromo(
        [self, amount = jackpotAmount](bool isFinished) {
            // Both branches end in ApplyVideo; the second passes null because there is no panel
            // left to close.
            if (PanelJackpot* panel = self.Get())
                panel->provideContentForViewAdd(isFinished);
            else
                ApplyVideo(isFinished, amount, nullptr);
        },
        "JackpotPanel", "the jackpot of " + ShowAmount(jackpotAmount) + " cash");
}

void PanelJackpot::provideContentForViewAdd(bool isFinished) { ApplyVideo(isFinished, jackpotAmount, this); }

void PanelJackpot::ApplyVideo(bool isFinished, const BigNumber& amount, PanelJackpot* panel) {
    // PayJackpot runs only for a finished video. An unfinished one also counts as settled, so the
    // button goes and the panel closes without pay. Only a finished video whose payment is not
    // Done returns early, leaving panel and button as they are.
    const bool paid = !isFinished || actions::PayJackpot(amount).Done();
    if (!paid) return;
    HideJackpotButton();
    if (panel) panel_parts::Close(*panel);
}

void PanelJackpot::RemoveFromParent() {
    HideJackpotButton();
    Tolvo::MobileAdsManager::GetInstance().ShowInterstitial();
    panel_parts::Close(*this);
}
