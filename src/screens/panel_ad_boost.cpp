/*
 * Sells boost time for videos and shows what is left. BoostClock holds the booking; the panel
 * keeps LeftTime as a display copy that a coroutine lowers each second.
 * CheckAndLoadBoostedFunctionalities brings the copy back in line with the clock and runs at
 * start, after a booked video and when the countdown ends. isCountdownOn tells whether the
 * countdown is running and keeps a second one from starting beside it.
 */
#include "screens/panel_ad_boost.h"

#include "chain/boost_manager.h"
#include "core/app_delegate.h"
#include "core/constants.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "kit/panel_parts.h"
#include "kit/sound_manager.h"
#include "model/actions/reward_actions.h"
#include "screens/panel_parts/ad_boost.h"
#include "services/ad_viewer.h"
#include "services/video_ads_manager.h"

namespace {
const std::string kFullButton = "Fully booked";
}  // namespace

std::string PanelAdBoost::OfferText() { return "Boost for " + std::to_string(BoostClock::HoursPerVideo()) + "h"; }

// Shown once no further video fits: "20 hours or more are booked: ...".
std::string PanelAdBoost::FullCaption() {
    // Once another video no longer fits, at least this much is booked: with a maximum of 86400
    // seconds and 14400 per video, (86400 - 14400) / 3600 gives 20.
    return std::to_string((BoostClock::MaxBoostHour() - BoostClock::BoostHour()) / 3600) +
           " hours or more are booked: watch again once less is left";
}

int PanelAdBoost::GetBoostedTime() { return BoostClock::GetBoostedTime(); }

bool PanelAdBoost::CheckIsBoosted() { return BoostClock::CheckIsBoosted(); }

std::string PanelAdBoost::GetTimeInHours(int seconds) { return BoostClock::GetTimeInHours(seconds); }

bool PanelAdBoost::CheckAndSetBoostTime() { return BoostClock::CheckAndSetBoostTime(); }

void PanelAdBoost::Awake() {
    const engine::Node& root = GetNode();
    BtnBoostNow = AdBoostParts::BtnBoostNow.In(root);
    BtnCross = AdBoostParts::BtnCross.In(root);
    BtnCrossBack = AdBoostParts::BtnCrossBack.In(root);
    LblTimer = AdBoostParts::LblTimer.In(root);
    Caption = AdBoostParts::Caption.In(root);
    // The template's words are saved here because RefreshBoostButton, first run from Start,
    // overwrites them.
    if (Caption) offerCaption_ = Caption->text;
    if (auto* label = BtnBoostNow ? BtnBoostNow->GetNode().GetComponentInChildren<engine::Label>() : nullptr)
        offerButton_ = label->text;
    ProgressBarBack = AdBoostParts::ProgressBarBack.In(root);
    ProgressBarFront = AdBoostParts::ProgressBarFront.In(root);
}

void PanelAdBoost::Start() {
    CheckAndLoadBoostedFunctionalities();
    if (BtnBoostNow) BtnBoostNow->AddListener([this] { AdButtonCallBack(); });
    if (BtnCross) BtnCross->AddListener([this] { BtnCrossCallBack(); });
    if (BtnCrossBack) BtnCrossBack->AddListener([this] { BtnCrossCallBack(); });
}

void PanelAdBoost::CheckAndLoadBoostedFunctionalities() {
    if (CheckIsBoosted()) {
        // A video booked during the countdown arrives here with the flag set: the running timer is
        // kept and LeftTime is corrected below.
        if (!isCountdownOn) StartCoroutine(LoadTimer(), "LoadTimer");
        isCountdownOn = true;
        LeftTime = GetBoostedTime() - AppDelegate::GetTime();
        if (LblTimer) LblTimer->text = GetTimeInHours(LeftTime);
        UpdateProgressBar();
    } else {
        isCountdownOn = false;
    }
    LoadProgressBer();
    RefreshBoostButton();
}

void PanelAdBoost::RefreshBoostButton() {
    const bool open = BoostClock::CanBook();
    if (BtnBoostNow) {
        BtnBoostNow->SetInteractable(open);
        if (auto* label = BtnBoostNow->GetNode().GetComponentInChildren<engine::Label>())
            label->text = open ? offerButton_ : kFullButton;
    }
    if (Caption) Caption->text = open ? offerCaption_ : FullCaption();
}

void PanelAdBoost::UpdateProgressBar() {
    // The casts keep the fraction that integer division would drop: 21600 of 86400 seconds fills
    // 0.25 of the bar.
    if (ProgressBarFront)
        ProgressBarFront->fillAmount = static_cast<float>(LeftTime) / static_cast<float>(MaxBoostHour());
}

void PanelAdBoost::LoadProgressBer() {
    if (isCountdownOn) {
        if (ProgressBarBack) ProgressBarBack->GetNode().SetActive(true);
        if (LblTimer) LblTimer->GetNode().SetActive(true);
        return;
    }
    if (ProgressBarFront) ProgressBarFront->fillAmount = 0;
    if (LblTimer) LblTimer->text = OfferText();
}

engine::Task PanelAdBoost::LoadTimer() {
    for (;;) {
        if (LblTimer) LblTimer->text = GetTimeInHours(LeftTime);
        UpdateProgressBar();
        co_await Constants::oneSec;
        // Repeated each second so that the button opens again as soon as the remaining time leaves
        // room for a video.
        RefreshBoostButton();
        // LeftTime is counted locally; when it goes from 1 to 0 the clock is asked again whether
        // the boost has really ended.
        if (--LeftTime <= 0) {
            // Back to the offer once the boost has ended; a sequence started from here
            // would be stopped with this one, so the flag is cleared first.
            isCountdownOn = false;
            CheckAndLoadBoostedFunctionalities();
            co_return;
        }
    }
}

void PanelAdBoost::StopTimer() {
    StopCoroutine("LoadTimer");
    isCountdownOn = false;
}

void PanelAdBoost::AdButtonCallBack() {
    auto* ads = Tolvo::VideoAdsManager::Instance;
    // A video that could book nothing is not asked for.
    if (!ads || !ads->IsVideoAdsAvailable() || !BoostClock::CanBook()) return;
    engine::Weak<PanelAdBoost> self(this);
    // The boost is the player's even when the panel was closed meanwhile.
    Tolvo::AdViewer::Instance().ShowVideoAdOrCrossPromo(
        [self](bool isFinished) {
            if (PanelAdBoost* panel = self.Get())
                panel->ProvideContent(isFinished);
            else
                ApplyVideo(isFinished, nullptr);
        },
        "AdBoostPanel", std::to_string(BoostClock::HoursPerVideo()) + " more hours of double income");
}

void PanelAdBoost::ProvideContent(bool isFinished) { ApplyVideo(isFinished, this); }

// Static so that a video can still book after its panel has closed. The refreshes wait until
// StartBoost has succeeded, because they show the booked state; an unfinished video or a refused
// booking refreshes nothing.
void PanelAdBoost::ApplyVideo(bool isFinished, PanelAdBoost* panel) {
    if (isFinished && actions::StartBoost().Done()) {
        if (panel) panel->CheckAndLoadBoostedFunctionalities();
        if (auto* boost = BoostManager::SharedManager()) boost->LoadBoostData();
    }
}

void PanelAdBoost::BtnCrossCallBack() {
    // Stopping the countdown also clears the flag, without which a later load would not start a
    // new one.
    StopTimer();
    SoundManager::Play(&SoundManager::crossButton);
    panel_parts::Close(*this);
}
