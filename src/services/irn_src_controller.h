/*
 * Declares an IAds adapter that needs no SDK, so code written against the interface can use it
 * like the other adapter. Availability is fixed at false, and no callback or ad unit id is kept
 * between calls.
 */
#pragma once
// The second network's adapter, with no network behind it: it starts at once and never
// has an ad.
#include <string>

#include "engine/component.h"
#include "services/i_ads.h"

namespace Tolvo {

class IrnSrcController final : public engine::Component, public IAds {
  public:
    static inline IrnSrcController* Instance = nullptr;
    static IrnSrcController* GetInstance() { return Instance; }

    ~IrnSrcController() override;
    void Awake() override;
    void OnDestroy() override;

    void Init(BoolCallback initCallback) override;
    // There are no network events to subscribe to.
    void InitRewardedAd() override {}
    void LoadRewardedAd(const std::string& adUnitId, BoolCallback adLoadCallback) override;
    bool IsRewardedAdAvailable() override { return false; }
    void ShowRewardedAd(BoolCallback closeCallback) override;
    void InitInterstitialAd() override {}
    void LoadInterstitialAd(const std::string& adUnitId, BoolCallback adLoadCallback) override;
    bool IsInterstitialAdAvailable() override { return false; }
    void ShowIterstitialAd(Callback closeCallback) override;

    // Takes no ad unit id, unlike LoadBanner in ApplovinController, and is not part of IAds, so
    // the two cannot be swapped through the interface.
    void LoadBanner() {}
    void ShowBanner() {}
    void HideBanner() {}
};

}  // namespace Tolvo
