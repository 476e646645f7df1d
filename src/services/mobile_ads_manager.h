#pragma once
// Interstitial advertisements and the banner, both through the ad adapter. A failed
// interstitial load waits for the next close before loading again.
#include <functional>
#include <memory>

namespace Tolvo {

class MobileAdsManager {
  public:
    static inline MobileAdsManager* Instance = nullptr;
    static MobileAdsManager& GetInstance();
    // Forgets the instance, as a new process would (tests, a restart inside one process).
    static void DestroyInstance();

    std::function<void()> onInterstitialAdClosed;

    void Init();
    void LoadInterstitialAd();
    bool IsInterstitialAdAvialable();
    void ShowInterstitial();
    void ShowInterstitial(std::function<void()> interstitialAdClosedCallback);
    void InterstitialAdClosed();
    void InterstitialAdLoaded(bool loaded);

    void LoadBanner();
    void ShowBanner();
    void HideBanner();

  private:
    MobileAdsManager() = default;
    // Answers that arrive after DestroyInstance find the token expired.
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace Tolvo
