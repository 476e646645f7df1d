#include "screens/panel_off_line_earning.h"

#include <algorithm>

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
constexpr int kCashIndex = static_cast<int>(ResourceIndex::cashIndex);
}

int PanelOffLineEarning::MaxOfflineSeconds() { return Tuning::Current().offlineMostSeconds; }

int PanelOffLineEarning::SecondsAway() {
    const int stamp = engine::Prefs::GetInt(Constants::tagOfflineEarning, 0);
    if (stamp == 0 || !AppDelegate::IsClockInRange()) return 0;
    // In 64 bits: a stamp far in the future must not wrap into a large positive gap.
    const long long away = static_cast<long long>(AppDelegate::GetTime()) - stamp;
    return static_cast<int>(std::clamp<long long>(away, 0, MaxOfflineSeconds()));
}

BigNumber PanelOffLineEarning::SetOfflineEarning() { return income::EarnedOver(SecondsAway()); }

std::string PanelOffLineEarning::GetTimeInHours(int seconds) { return TimeStamper::GetTimeInHours(seconds); }

void PanelOffLineEarning::Awake() {
    const engine::Node& root = GetNode();
    LblTime = OffLineEarningParts::LblTime.In(root);
    LblCoinAmount = OffLineEarningParts::LblCoinAmount.In(root);
    Btn2X = OffLineEarningParts::Btn2X.In(root);
    BtnCollect = OffLineEarningParts::BtnCollect.In(root);
    BtnCross = OffLineEarningParts::BtnCross.In(root);
}

void PanelOffLineEarning::Start() {
    spentTime = SecondsAway();
    if (LblTime) LblTime->text = GetTimeInHours(spentTime);
    arrOffineEarning = SetOfflineEarning();
    if (LblCoinAmount) LblCoinAmount->text = ShowAmount(arrOffineEarning);
    // The pay and the new stamp together: a kill between them would pay the time twice.
    actions::CollectOfflineEarnings(arrOffineEarning);
    if (Btn2X) Btn2X->AddListener([this] { Btn2XCallBack(); });
    if (BtnCollect) BtnCollect->AddListener([this] { BtnCollectCallBack(); });
    if (BtnCross) BtnCross->AddListener([this] { BtnCrossCallBack(); });
}

void PanelOffLineEarning::Btn2XCallBack() {
    auto* ads = Tolvo::VideoAdsManager::Instance;
    if (!ads || !ads->IsVideoAdsAvailable()) return;
    engine::Weak<PanelOffLineEarning> self(this);
    Tolvo::AdViewer::Instance().ShowVideoAdOrCrossPromo(
        [self](bool success) {
            if (auto* panel = self.Get()) panel->ProvideContentForAdView(success);
        },
        "PanelOffLineEarning", "your offline earnings once more");
}

void PanelOffLineEarning::ProvideContentForAdView(bool success) {
    if (!success) return;
    if (actions::DoubleOfflineEarnings(arrOffineEarning).Done()) panel_parts::Close(*this);
}

void PanelOffLineEarning::BtnCollectCallBack() {
    SoundManager::Play(&SoundManager::cashCollect);
    panel_parts::Close(*this);
}

void PanelOffLineEarning::BtnCrossCallBack() { panel_parts::Close(*this); }
