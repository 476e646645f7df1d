/*
 * Runs one rewarded video request at a time and answers its asker with true or false. A request
 * stores the callback, source and reward, then tries the mediation; if no video is available the
 * answer is false at once, otherwise it comes when the video closes. Every stored callback is
 * answered through GiveRewardToCaller, which also clears the source, so events and logs that name
 * the source must come before it. Analytics events mark the call, the opening and the successful
 * end.
 */
#include "services/ad_viewer.h"

#include <fmt/format.h>

#include "core/play_statistics.h"
#include "engine/log.h"
#include "engine/singletons.h"
#include "platform/ad_network.h"
#include "services/firebase_manager.h"
#include "services/networking.h"
#include "services/video_ads_manager.h"

namespace Tolvo {

namespace {

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

AdViewer& AdViewer::Instance() {
    if (!instance) {
        instance.reset(new AdViewer());
        // Registered on each creation, so the singleton registry can destroy the viewer; a later
        // Instance() call then builds and registers a new one.
        engine::Singletons::Register("AdViewer", DestroyInstance);
    }
    return *instance;
}

void AdViewer::DestroyInstance() { instance.reset(); }

void AdViewer::SendEvent(const std::string& eventName) const {
    FirebaseManager::GetInstance().LogAnalyticsEvent(eventName);
}

bool AdViewer::VideoOnScreen() const {
    // A mediation that is gone will never report the close.
    return videoShowing_ && VideoAdsManager::Instance;
}

void AdViewer::ShowVideoAdOrCrossPromo(std::function<void(bool)> completeCallback, const std::string& source,
                                       const std::string& reward) {
    // Kept in a local because the call to GiveRewardToCaller below clears adSource.
    const std::string placement = source.empty() ? "DefaultAdSource" : source;
    // While a video is up, the newcomer is refused through its own callback, and the stored
    // request is left untouched so the running video still pays its asker.
    if (VideoOnScreen()) {
        SendEvent(placement + "AdWatchCalled");
        SendEvent("gae_RewadwatchClicked");
        engine::Debug::Log("ADREQ_RW => BUSY.... " + placement + " waits for " + adSource);
        if (completeCallback) completeCallback(false);
        return;
    }
    videoShowing_ = false;
    GiveRewardToCaller(false);  // a request whose video can no longer close
    // Stored before the video is tried, since both the failure path and the close take the
    // callback from here.
    adViewCompleteCallback = std::move(completeCallback);
    adSource = placement;
    reward_ = reward;
    SendEvent(adSource + "AdWatchCalled");
    SendEvent("gae_RewadwatchClicked");
    if (!ShowOnlineVideoAd()) GiveRewardToCaller(false);
}

bool AdViewer::ShowOnlineVideoAd() {
    auto* mediation = VideoAdsManager::Instance;
    if (!mediation || !mediation->IsVideoAdsAvailable()) {
        engine::Debug::Log("ADREQ_RW => NOT AVAILABLE....");
        return false;
    }
    engine::Debug::Log("ADREQ_RW..............");
    ThingsToDoBeforeAdOpened(true);
    if (auto* network = platform::AdNetwork::Current()) network->DescribeReward(reward_);
    // Set before the call, so that a close reported from inside ShowVideoAds still leaves it false
    // at the end.
    videoShowing_ = true;
    // The lambda may outlive the viewer, so it holds only a weak reference to alive_ and tests it
    // before touching any member. The placement is copied because adSource can be cleared or
    // changed before the close.
    mediation->ShowVideoAds([this, alive = std::weak_ptr<char>(alive_), placement = adSource](bool success) {
        if (alive.expired()) return;
        adSource = placement;  // the close names the video's own request, whatever ended it meanwhile
        OnlineAdViewCompleted(success);
    });
    ThingsToDoAfterAdOpened(true);
    return true;
}

// Shows nothing: a waiting asker simply gets false.
void AdViewer::ShowCrossPromoAd() { GiveRewardToCaller(false); }

void AdViewer::ThingsToDoBeforeAdOpened(bool isOnlineAd) {
    engine::Debug::Log(
        fmt::format("AdViewer ThingsToDoBeforeAdOpened. isOnlineAd: {} adSource: {}", Flag(isOnlineAd), adSource));
    if (isOnlineAd) {
        SendEvent(adSource + "OnlineAdOpen");
        SendEvent("gae_RewadwatchShow");
        Networking::getInstance().video_ad_source = adSource + "AdView";
    } else {
        SendEvent(adSource + "CrossPromoOpen");
        Networking::getInstance().cross_promo_ad_source = adSource + "AdView";
    }
}

void AdViewer::ThingsToDoAfterAdOpened(bool isOnlineAd) {
    engine::Debug::Log(
        fmt::format("AdViewer ThingsToDoAfterAdOpened. crosspromo: {} adSource: {}", Flag(!isOnlineAd), adSource));
}

void AdViewer::ThingsToDoAfterAdClosed(bool success, bool isOnlineAd) {
    engine::Debug::Log(fmt::format("AdViewer ThingsToDoAfterAdClosed. success: {} isOnlineAd: {} adSource: {}",
                                   Flag(success), Flag(isOnlineAd), adSource));
    // A video closed early is logged but sends no completion event and does not count as watched.
    if (!success) return;
    if (isOnlineAd) {
        SendEvent(adSource + "OnlineAdComplete");
        SendEvent("gae_Rewadwatchcompleted");
        PlayStatistics::CountVideoWatched();
    } else {
        SendEvent(adSource + "CrossPromoComplete");
    }
}

// The flag drops before the callback runs, so an asker that requests another video from its
// handler is not turned away as busy. The closing events go out while adSource is still set.
void AdViewer::OnlineAdViewCompleted(bool success) {
    videoShowing_ = false;
    ThingsToDoAfterAdClosed(success, true);
    GiveRewardToCaller(success);
}

void AdViewer::CrossPromoAdViewCompleted(bool success) {
    ThingsToDoAfterAdClosed(success, false);
    GiveRewardToCaller(success);
}

void AdViewer::GiveRewardToCaller(bool success) {
    // Cleared before the call, so an asker that starts a new request from its handler
    // keeps that request.
    auto callback = std::move(adViewCompleteCallback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; otherwise
    // a second call could answer the same asker again.
    adViewCompleteCallback = nullptr;
    adSource.clear();
    if (callback) callback(success);
}

}  // namespace Tolvo
