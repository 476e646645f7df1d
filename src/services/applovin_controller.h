/*
 * Declares the IAds adapter that works with a real network, as a scene behaviour that claims the
 * static Instance in Awake. A caller runs Init, then loads an ad by its unit id, then shows it.
 * Between those calls the object holds the id and callbacks for each kind of ad, which the event
 * handlers use when the SDK reports back. The banner calls are not part of IAds.
 */
#pragma once
// The ad adapter over the ad network SDK: rewarded videos, interstitials and the banner.
// It keeps the mediation's callbacks and turns the SDK's events into them.
#include <string>

#include "engine/behaviour.h"
#include "engine/coroutine.h"
#include "platform/ad_network.h"
#include "services/i_ads.h"

namespace Tolvo {

class ApplovinController final : public engine::Behaviour, public IAds {
  public:
    // Null while no adapter has claimed it, so callers test it before use, as MobileAdsManager
    // does.
    static inline ApplovinController* Instance = nullptr;
    static ApplovinController* GetInstance() { return Instance; }

    // Gets true on a load and false on a failed one. It stays set after the call, until the next
    // LoadRewardedAd replaces it.
    BoolCallback onRWAdLoadCallback;
    BoolCallback onRWCloseCallback;
    std::string rewardedAdUnitId;
    // True from the reward signal until the video is dismissed.
    bool rewardPending = false;
    BoolCallback onINTAdLoadCallback;
    Callback onINTCloseCallback;
    std::string interstitialAdUnitId;
    bool isBannerInitialised = false;
    std::string bannerAdUnitId = "YOUR_BANNER_AD_UNIT_ID";

    ~ApplovinController() override;
    void Awake() override;
    void OnDestroy() override;

    void Init(BoolCallback initCallback) override;
    void InitRewardedAd() override;
    void LoadRewardedAd(const std::string& adUnitId, BoolCallback adLoadCallback) override;
    bool IsRewardedAdAvailable() override;
    void ShowRewardedAd(BoolCallback closeCallback) override;
    void InitInterstitialAd() override;
    void LoadInterstitialAd(const std::string& adUnitId, BoolCallback adLoadCallback) override;
    bool IsInterstitialAdAvailable() override;
    void ShowIterstitialAd(Callback closeCallback) override;

    // Empty because no banner event is handled here; the banner itself is created in LoadBanner.
    void InitBannerAd() {}
    void LoadBanner(const std::string& adUnit);
    void ShowBanner();
    void HideBanner();

    // Wait one frame, then call.
    engine::Task RunPostUpdate(Callback _method);
    engine::Task RunPostUpdate(BoolCallback _method, bool param);

    // SDK events.
    void OnRewardedAdLoadedEvent(const std::string& adUnitId);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
    void OnRewardedAdClickedEvent(const std::string& adUnitId);
    void OnRewardedAdDismissedEvent(const std::string& adUnitId);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const platform::AdReward& reward);
    void OnInterstitialLoadedEvent(const std::string& adUnitId);
    void OnInterstitialFailedEvent(const std::string& adUnitId, int errorCode);
    void InterstitialFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
    void OnInterstitialDismissedEvent(const std::string& adUnitId);

  private:
    // Args is deduced from both the signal and the handler, so their parameter lists must match
    // exactly or the call does not compile.
    template <class... Args>
    void Listen(platform::AdSignal<Args...>& signal, void (ApplovinController::*handler)(Args...));
};

}  // namespace Tolvo
