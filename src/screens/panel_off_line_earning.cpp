/*
 * Pays the income for the time since a stored stamp, or shows the previous payment when opened
 * during play. The onReturn flag chooses between the two and must be set before Start runs; it
 * also decides whether a video may double the pay. On a return the money is handed over in Start
 * itself: SecondsAway gives the limited gap, SetOfflineEarning turns it into an amount, and the
 * reward action pays it. The collect and cross buttons therefore only close the panel, while the
 * video pays the amount kept in arrOffineEarning once more.
 */
#include "screens/panel_off_line_earning.h"

#include <algorithm>
#include <string>

#include "core/app_delegate.h"
#include "core/big_number.h"
#include "core/clicker_calculation.h"
#include "core/constants.h"
#include "core/enums.h"
#include "core/number_notation.h"
#include "core/time_stamper.h"
#include "core/tuning.h"
#include "engine/node.h"
#include "engine/prefs.h"
#include "kit/panel_parts.h"
#include "kit/sound_manager.h"
#include "model/actions/reward_actions.h"
#include "model/income.h"
#include "screens/panel_parts/offline_earning.h"
#include "services/ad_viewer.h"
#include "services/video_ads_manager.h"
#include "store/idle_my_item.h"
#include "store/transaction.h"

namespace {

// "3 hours", or hours and minutes when the cap is not a whole number of hours.
std::string CapText(int seconds) {
    // The operators run left to right, so the minutes come from what is left after whole hours:
    // 5400 gives 1 and 30, "1 hour 30 min"; 2700 gives "45 min"; 10800 gives "3 hours". Seconds
    // short of a full minute are dropped.
    const int hours = seconds / 3600, minutes = seconds % 3600 / 60;
    const std::string whole = std::to_string(hours) + (hours == 1 ? " hour" : " hours");
    if (minutes == 0) return whole;
    return (hours > 0 ? whole + " " : "") + std::to_string(minutes) + " min";
}

}  // namespace

int PanelOffLineEarning::MaxOfflineSeconds() { return Tuning::Current().offlineMostSeconds; }

int PanelOffLineEarning::SecondsAway() {
    const int stamp = engine::Prefs::GetInt(Constants::tagOfflineEarning, 0);
    // Zero is what Prefs returns for a missing stamp. Without this test the whole clock reading
    // would count as time away and a first start could be paid up to the cap.
    if (stamp == 0 || !AppDelegate::IsClockInRange()) return 0;
    // In 64 bits: a stamp far in the future must not wrap into a large positive gap.
    const long long away = static_cast<long long>(AppDelegate::GetTime()) - stamp;
    // A stamp ahead of the clock gives a negative gap, which becomes 0. With a cap of 10800, a gap
    // of 50000 becomes 10800. Both bounds are ints, so the narrowing cast cannot lose anything.
    return static_cast<int>(std::clamp<long long>(away, 0, MaxOfflineSeconds()));
}

BigNumber PanelOffLineEarning::SetOfflineEarning() { return income::EarnedOver(SecondsAway()); }

std::string PanelOffLineEarning::GetTimeInHours(int seconds) { return TimeStamper::GetTimeInHours(seconds); }

void PanelOffLineEarning::Awake() {
    const engine::Node& root = GetNode();
    LblTime = OffLineEarningParts::LblTime.In(root);
    LblCoinAmount = OffLineEarningParts::LblCoinAmount.In(root);
    LblNote = OffLineEarningParts::LblNote.In(root);
    LblCap = OffLineEarningParts::LblCap.In(root);
    Btn2X = OffLineEarningParts::Btn2X.In(root);
    BtnCollect = OffLineEarningParts::BtnCollect.In(root);
    BtnCross = OffLineEarningParts::BtnCross.In(root);
}

void PanelOffLineEarning::Start() {
    // The cap is shown in both modes, before the branch on onReturn.
    if (LblCap) LblCap->text = "Pays for up to " + CapText(MaxOfflineSeconds()) + " away";
    if (onReturn)
        PayTheTimeAway();
    else
        ShowTheLastReturn();
    if (Btn2X) Btn2X->AddListener([this] { Btn2XCallBack(); });
    if (BtnCollect) BtnCollect->AddListener([this] { BtnCollectCallBack(); });
    if (BtnCross) BtnCross->AddListener([this] { BtnCrossCallBack(); });
}

void PanelOffLineEarning::PayTheTimeAway() {
    // The time and the amount have to be read before the payment below: it renews the stamp, and
    // after that SecondsAway would count from the new one.
    spentTime = SecondsAway();
    if (LblTime) LblTime->text = GetTimeInHours(spentTime);
    arrOffineEarning = SetOfflineEarning();
    if (LblCoinAmount) LblCoinAmount->text = ShowAmount(arrOffineEarning);
    // The pay and the new stamp together: a kill between them would pay the time twice.
    actions::CollectOfflineEarnings(arrOffineEarning, spentTime);
}

void PanelOffLineEarning::ShowTheLastReturn() {
    // Zero seconds stands for no earlier paid return; the time and amount labels are then blank
    // and the note says so.
    const actions::LastReturn last = actions::LastOfflineReturn();
    if (LblTime) LblTime->text = last.seconds > 0 ? "Last time away: " + GetTimeInHours(last.seconds) : "";
    if (LblCoinAmount) LblCoinAmount->text = last.seconds > 0 ? ShowAmount(last.paid) : "";
    if (LblNote)
        LblNote->text = last.seconds > 0 ? "Paid when you came back.\nWhile you play, the chain pays as it delivers."
                                         : "Nothing earned away yet.\nWhile you play, the chain pays as it delivers.";
    // Nothing was paid now, so there is nothing to double.
    if (Btn2X) Btn2X->SetInteractable(false);
}

void PanelOffLineEarning::Btn2XCallBack() {
    auto* ads = Tolvo::VideoAdsManager::Instance;
    if (!onReturn || !ads || !ads->IsVideoAdsAvailable()) return;
    // The panel may be closed before the video ends, so the callback holds a weak reference and
    // checks it instead of capturing a bare pointer.
    engine::Weak<PanelOffLineEarning> self(this);
    Tolvo::AdViewer::Instance().ShowVideoAdOrCrossPromo(
        [self](bool success) {
            if (auto* panel = self.Get()) panel->ProvideContentForAdView(success);
        },
        "PanelOffLineEarning", "your offline earnings once more");
}

void PanelOffLineEarning::ProvideContentForAdView(bool success) {
    if (!success || !onReturn) return;
    // Pays the same amount again: 500 on the return and 500 here make 1000. The panel closes only
    // when the payment is Done; otherwise it stays open.
    if (actions::DoubleOfflineEarnings(arrOffineEarning).Done()) panel_parts::Close(*this);
}

// Start has already paid the cash, so collecting only plays the sound and closes the panel.
void PanelOffLineEarning::BtnCollectCallBack() {
    SoundManager::Play(&SoundManager::cashCollect);
    panel_parts::Close(*this);
}

void PanelOffLineEarning::BtnCrossCallBack() { panel_parts::Close(*this); }
