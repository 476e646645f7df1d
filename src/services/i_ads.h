#pragma once
// What the ad mediation needs of an ad network adapter. The adapters report back only
// through the callbacks handed to them, always after the call that asked has returned.
#include <functional>
#include <string>

namespace Tolvo {

class IAds {
  public:
    using BoolCallback = std::function<void(bool)>;
    using Callback = std::function<void()>;

    virtual ~IAds() = default;

    virtual void Init(BoolCallback initCallback) = 0;
    virtual void InitRewardedAd() = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, BoolCallback adLoadCallback) = 0;
    virtual bool IsRewardedAdAvailable() = 0;
    virtual void ShowRewardedAd(BoolCallback closeCallback) = 0;  // true: reward earned
    virtual void InitInterstitialAd() = 0;
    virtual void LoadInterstitialAd(const std::string& adUnitId, BoolCallback adLoadCallback) = 0;
    virtual bool IsInterstitialAdAvailable() = 0;
    virtual void ShowIterstitialAd(Callback closeCallback) = 0;
};

}  // namespace Tolvo
