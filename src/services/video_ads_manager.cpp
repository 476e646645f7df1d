/*
 * Runs the cycle of loading, showing and rewarding video ads on top of the network adapters. Once
 * Applovin has reported in, LoadAds requests an ad; a failure is retried at once while
 * adSearchIndex is below the ad sequence length, and after a delay from then on. ShowVideoAds
 * shows a loaded ad and keeps the caller's callback until the close handler has updated the
 * counters, passed on the result and started the next load. runningAdType ties the steps together,
 * since it selects the adapter and the kind of ad.
 */
#include "services/video_ads_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/lifetime.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/prefs.h"
#include "engine/scene_instance.h"
#include "engine/world.h"
#include "platform/settings.h"
#include "services/applovin_controller.h"
#include "services/facebook_manager.h"
#include "services/irn_src_controller.h"
#include "services/mobile_ads_manager.h"
#include "services/networking.h"
#include "services/tag_manager.h"
#include "services/tenjin_manager.h"
#include "services/video_quota.h"

namespace Tolvo {

namespace {

void Increment(const std::string& key) { engine::Prefs::SetInt(key, engine::Prefs::GetInt(key, 0) + 1); }

// Read afresh at each use, so a new remote sequence changes the number of retries at once. It is
// at least 1, because the list is never empty.
std::int32_t AdSequenceLength() { return static_cast<std::int32_t>(TagManager::GetAdSequence().size()); }

}  // namespace

VideoAdsManager& VideoAdsManager::GetInstance() {
    if (Instance) return *Instance;
    auto* world = engine::World::Current();
    if (!world) throw std::logic_error("VideoAdsManager needs a running world");
    auto& node = world->Root().AddChild("VideoAdsManager");
    // Adapters that exist already stay where they are; a second one would remove this node.
    if (!ApplovinController::Instance) node.AddComponent<ApplovinController>();
    // The adapters go in before the manager, so they are in place when Init and RunningAdapter
    // look for them.
    if (!IrnSrcController::Instance) node.AddComponent<IrnSrcController>();
    return node.AddComponent<VideoAdsManager>();
}

void VideoAdsManager::Awake() { engine::ClaimInstance(Instance, *this); }

void VideoAdsManager::OnDestroy() { engine::ReleaseInstance(Instance, *this); }

VideoAdsManager::~VideoAdsManager() { engine::ReleaseInstance(Instance, *this); }

// The adapter may answer after this object is gone; the weak handle then yields null and the
// answer is dropped. Every callback given to an adapter here is made this way.
IAds::BoolCallback VideoAdsManager::Handler(void (VideoAdsManager::*method)(bool)) {
    return [self = engine::Weak<VideoAdsManager>(this), method](bool value) {
        if (auto* manager = self.Get()) (manager->*method)(value);
    };
}

IAds::Callback VideoAdsManager::Handler(void (VideoAdsManager::*method)()) {
    return [self = engine::Weak<VideoAdsManager>(this), method] {
        if (auto* manager = self.Get()) (manager->*method)();
    };
}

void VideoAdsManager::Init() {
    runningAdType = VideoAdsType::VA_Applovin_Rewarded;
    // Once Applovin has reported, a further call only resets the running type and does not
    // initialise the adapter again.
    if (applovinInitFlag) return;
    if (auto* applovin = ApplovinController::Instance)
        applovin->Init(Handler(&VideoAdsManager::ApplovinInitialized));
    else
        engine::Debug::LogError("VideoAdsManager: no ad adapter; rewarded videos stay unavailable");
}

// The result is ignored in all four handlers, so an init flag means that the provider has
// answered, not that it succeeded.
void VideoAdsManager::AdmobInitialized(bool) { AdProviderInitialized(AdProvider::Admob); }
void VideoAdsManager::FANInitialized(bool) { AdProviderInitialized(AdProvider::FAN); }
void VideoAdsManager::IrnSrcInitialized(bool) { AdProviderInitialized(AdProvider::IrnSrc); }
void VideoAdsManager::ApplovinInitialized(bool) { AdProviderInitialized(AdProvider::Applovin); }

void VideoAdsManager::AdProviderInitialized(AdProvider provider) {
    switch (provider) {
        case AdProvider::Admob: admobInitFlag = true; break;
        case AdProvider::FAN: fanInitFlag = true; break;
        case AdProvider::IrnSrc: irnSrcInitFlag = true; break;
        case AdProvider::Applovin: applovinInitFlag = true; break;
    }
    // Other providers that report earlier only leave their flag; loading starts with Applovin's
    // report. One that reports later passes this line and starts a load again.
    if (!applovinInitFlag) return;
    LoadAds();
    MobileAdsManager::GetInstance().Init();
}

// Null means either a type without an adapter here or an adapter that does not exist. LoadAds
// tests for it, and ShowVideoAds relies on IsVideoAdsAvailable to rule it out.
IAds* VideoAdsManager::RunningAdapter() const {
    switch (runningAdType) {
        case VideoAdsType::VA_Applovin_Rewarded:
        case VideoAdsType::VA_Applovin_Interstitial: return ApplovinController::Instance;
        case VideoAdsType::VA_IrnSrc:
        case VideoAdsType::VA_IrnSrc_Interstitial: return IrnSrcController::Instance;
        default: return nullptr;
    }
}

bool VideoAdsManager::RunningTypeIsRewarded() const {
    return runningAdType == VideoAdsType::VA_Applovin_Rewarded || runningAdType == VideoAdsType::VA_IrnSrc;
}

std::string VideoAdsManager::GetAdsUnitId() const { return platform::Settings::Current().rewardedAdUnitId; }

void VideoAdsManager::LoadAds() {
    // Set before the calls below, since RunningAdapter and RunningTypeIsRewarded both read it.
    runningAdType = VideoAdsType::VA_Applovin_Rewarded;
    strRunningAdsUnitId = GetAdsUnitId();
    IAds* adapter = RunningAdapter();
    // A missing unit or adapter can never load; it fails like a load and keeps retrying.
    if (strRunningAdsUnitId.empty() || !adapter) {
        AdLoadFailed();
        return;
    }
    auto& networking = Networking::getInstance();
    // By their use in this class, the flags mean in order: load started, loaded, load failed,
    // shown and closed; the seventh carries the result at closing. The start is sent before the
    // adapter is called, so it precedes the outcome even if the adapter answers at once.
    networking.sendUserAdStatus(true, false, false, false, false, false, false, networking.video_ad_source);
    if (RunningTypeIsRewarded())
        adapter->LoadRewardedAd(strRunningAdsUnitId, Handler(&VideoAdsManager::OnRWAdLoadComplete));
    else
        adapter->LoadInterstitialAd(strRunningAdsUnitId, Handler(&VideoAdsManager::OnINTAdLoadComplete));
}

void VideoAdsManager::OnRWAdLoadComplete(bool success) { success ? AdLoadCompleted() : AdLoadFailed(); }
void VideoAdsManager::OnINTAdLoadComplete(bool success) { success ? AdLoadCompleted() : AdLoadFailed(); }

void VideoAdsManager::AdLoadCompleted() {
    // A success gives back two attempts, not below 0: an index of 3 becomes 1, so later failures
    // have more immediate retries before the delay applies.
    adSearchIndex = std::max(adSearchIndex - 2, 0);
    Networking::getInstance().sendUserAdStatus(false, true, false, false, false, false, false, "0");
}

void VideoAdsManager::AdLoadFailed() {
    ++adSearchIndex;
    // With a sequence of three entries, failures one and two load again at once and the third
    // waits. The default sequence has one entry, so there the first failure already waits. LoadAds
    // can fail within the call and come back here; the rising index ends that recursion.
    if (adSearchIndex < AdSequenceLength()) {
        Networking::getInstance().sendUserAdStatus(false, false, true, false, false, false, false, "0");
        LoadAds();
        return;
    }
    Networking::getInstance().selectedAd = 0;
    StartCoroutine(RestartAdLoad(), "RestartAdLoad");
}

engine::Task VideoAdsManager::RestartAdLoad() {
    co_await restartAdLoadDelay;
    const std::int32_t length = AdSequenceLength();
    if (adSearchIndex < length) co_return;  // a load succeeded meanwhile
    // Each round after the delay gets two attempts, or one if the sequence has a single entry. For
    // length 3 the index restarts at 1; a failure makes it 2 and retries, the next makes it 3 and
    // waits again.
    adSearchIndex = std::max(length - 2, 0);
    LoadAds();
    Networking::getInstance().sendUserAdStatus(false, false, true, false, false, false, false, "0");
}

// Rewarded types must also have quota left, while interstitials are not limited by it. The
// instance is tested before the adapter is asked, so a missing adapter reads as unavailable.
bool VideoAdsManager::IsVideoAdsAvailable() {
    switch (runningAdType) {
        case VideoAdsType::VA_Applovin_Rewarded:
            return applovinInitFlag && VideoQuota::Left() && ApplovinController::Instance &&
                   ApplovinController::Instance->IsRewardedAdAvailable();
        case VideoAdsType::VA_Applovin_Interstitial:
            return applovinInitFlag && ApplovinController::Instance &&
                   ApplovinController::Instance->IsInterstitialAdAvailable();
        case VideoAdsType::VA_IrnSrc:
            return VideoQuota::Left() && IrnSrcController::Instance &&
                   IrnSrcController::Instance->IsRewardedAdAvailable();
        case VideoAdsType::VA_IrnSrc_Interstitial:
            return IrnSrcController::Instance && IrnSrcController::Instance->IsInterstitialAdAvailable();
        default: return false;
    }
}

void VideoAdsManager::ShowVideoAds(IAds::BoolCallback callback) {
    // The callback is dropped without being called in this case, so a caller that waits for an
    // answer must ask IsVideoAdsAvailable first. Past this line the adapter below cannot be null.
    if (!IsVideoAdsAvailable()) return;
    IAds* adapter = RunningAdapter();
    if (RunningTypeIsRewarded())
        adapter->ShowRewardedAd(Handler(&VideoAdsManager::OnRWAdClose));
    else
        adapter->ShowIterstitialAd(Handler(&VideoAdsManager::OnINTAdClose));
    auto& networking = Networking::getInstance();
    networking.sendUserAdStatus(false, false, false, true, false, false, false, networking.video_ad_source);
    rewardCallback = std::move(callback);
}

void VideoAdsManager::OnRWAdClose(bool success) {
    IncrementRewardedAdImpressionCount();
    // Counted for every closed rewarded ad, even one without a reward, and before the caller is
    // told: the callback may ask for another video, and that check must see the updated quota. The
    // conversion score rises only on success.
    VideoQuota::Count();
    auto& networking = Networking::getInstance();
    networking.sendUserAdStatus(false, false, false, false, true, false, success, networking.video_ad_source);
    if (success) TenjinManager::GetInstance().IncrementConversionValueForImpression();
    UpdateAdShowCounter(AD_NAME_RW);
    GiveRewardToCaller(success);
    LoadAds();
}

// An interstitial reports no result, so closing it counts as success. It raises the score and the
// show counter, but neither the rewarded impression count nor the quota.
void VideoAdsManager::OnINTAdClose() {
    auto& networking = Networking::getInstance();
    networking.sendUserAdStatus(false, false, false, false, true, false, true, networking.video_ad_source);
    TenjinManager::GetInstance().IncrementConversionValueForImpression();
    UpdateAdShowCounter(AD_NAME_INT);
    GiveRewardToCaller(true);
    LoadAds();
}

void VideoAdsManager::GiveRewardToCaller(bool eligibleForReward) {
    if (!rewardCallback) return;
    // Cleared before the call: the caller may ask for the next video from inside it.
    auto callback = std::move(rewardCallback);
    // A moved-from std::function may still hold something, so it is emptied explicitly; otherwise
    // the next close could answer the same caller twice.
    rewardCallback = nullptr;
    callback(eligibleForReward);
}

// Both kinds of ad come through here and share one stored counter, next to the running total that
// Networking keeps.
void VideoAdsManager::UpdateAdShowCounter(const std::string& /*adType*/) {
    Increment(AdCounterKey);
    ++Networking::getInstance().total_ad_show_counter;
    FacebookManager::GetInstance().RewardedAdCompleteEvent();
}

void VideoAdsManager::IncrementRewardedAdImpressionCount() { Increment(RWAdsImpressionKey); }

}  // namespace Tolvo
