#pragma once
// Keeps one rewarded video loaded, answers whether one is ready, shows it and tells the
// caller whether the reward was earned. Failed loads retry at once while the remote ad
// search order allows, then every 10 seconds.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/coroutine.h"
#include "services/i_ads.h"
#include "services/video_ads_type.h"

namespace Tolvo {

class VideoAdsManager final : public engine::Behaviour {
  public:
    enum class AdProvider { Admob = 0, FAN = 1, IrnSrc = 2, Applovin = 3 };

    static inline VideoAdsManager* Instance = nullptr;
    // The instance; when there is none, a node "VideoAdsManager" under the world root
    // carrying it and any network adapter not made yet, so they live as long as it does.
    static VideoAdsManager& GetInstance();

    static inline const std::string AD_NAME_RW = "Rewarded";
    static inline const std::string AD_NAME_INT = "Interstitial";
    static inline const std::string AdCounterKey = "AdCounter";
    static inline const std::string RWAdsImpressionKey = "videoAdsImpression";

    VideoAdsType runningAdType = VideoAdsType::VA_None;
    std::int32_t adSearchIndex = 0;
    std::string strRunningAdsUnitId;
    const engine::WaitSeconds restartAdLoadDelay{10};
    bool admobInitFlag = false;
    bool fanInitFlag = false;
    bool irnSrcInitFlag = false;
    bool applovinInitFlag = false;
    IAds::BoolCallback rewardCallback;

    ~VideoAdsManager() override;
    void Awake() override;
    void OnDestroy() override;

    void Init();
    bool IsVideoAdsAvailable();
    void ShowVideoAds(IAds::BoolCallback callback);
    void LoadAds();

    void AdmobInitialized(bool success);
    void FANInitialized(bool success);
    void IrnSrcInitialized(bool success);
    void ApplovinInitialized(bool success);
    void AdProviderInitialized(AdProvider provider);

    void OnRWAdLoadComplete(bool success);
    void OnINTAdLoadComplete(bool success);
    void OnRWAdClose(bool success);
    void OnINTAdClose();

    void AdLoadCompleted();
    void AdLoadFailed();
    engine::Task RestartAdLoad();
    void GiveRewardToCaller(bool eligibleForReward);
    void UpdateAdShowCounter(const std::string& adType);
    void IncrementRewardedAdImpressionCount();

    void SetRunningAdType() { runningAdType = VideoAdsType::VA_Applovin_Rewarded; }
    std::string GetAdsUnitId() const;

  private:
    IAds* RunningAdapter() const;
    bool RunningTypeIsRewarded() const;
    // A handler for the adapters that does nothing once this object is gone.
    IAds::BoolCallback Handler(void (VideoAdsManager::*method)(bool));
    IAds::Callback Handler(void (VideoAdsManager::*method)());
};

}  // namespace Tolvo
