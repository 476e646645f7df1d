#pragma once
// What an advertisement test needs on top of the service environment: the scriptable ad
// network on the test's world, the ad settings, and the analytics service started so
// that events are recorded.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/singletons.h"
#include "platform/ad_network_fake.h"
#include "platform/settings.h"
#include "service_env.h"
#include "services/ad_viewer.h"
#include "services/mobile_ads_manager.h"
#include "services/tenjin_manager.h"
#include "services/video_ads_manager.h"

namespace adtest {

inline const std::string kRewardedUnit = "1111111111111111";
inline const std::string kInterstitialUnit = "2222222222222222";
inline const std::string kBannerUnit = "3333333333333333";

class AdEnv : public servicetest::ServiceEnv {
  public:
    // `searchOrder`: the remote ad search order; nullptr keeps the built-in one.
    explicit AdEnv(const char* searchOrder = nullptr, const char* bannerStatus = nullptr) : network(*world) {
        platform::Settings settings;
        settings.sdkKey = "test-sdk-key";
        settings.rewardedAdUnitId = kRewardedUnit;
        settings.interstitialAdUnitId = kInterstitialUnit;
        settings.bannerAdUnitId = kBannerUnit;
        platform::Settings::Use(settings);
        platform::AdNetwork::Use(&network);
        // A finished world frees its nodes without OnDestroy, which would forget it.
        Tolvo::TenjinManager::Instance = nullptr;
        if (searchOrder) analytics.serverValues["adSearchOrder2"] = searchOrder;
        if (bannerStatus) analytics.serverValues["BannerStatus"] = bannerStatus;
        StartAnalytics();
    }
    ~AdEnv() {
        engine::Singletons::ForgetAll();  // before the network they use goes
        platform::AdNetwork::Use(nullptr);
        platform::Settings::Reset();
    }

    void Frame() { world->Tick(0.1); }
    // The mediation started, with its network's start-up answered; a fill loads a video.
    Tolvo::VideoAdsManager& StartAds() {
        auto& ads = Tolvo::VideoAdsManager::GetInstance();
        ads.Init();
        Frame();  // start-up answer; the first loads go out
        Frame();  // load answers
        return ads;
    }
    // Analytics events sent from now on.
    void MarkEvents() { mark_ = analytics.EventNames().size(); }
    std::vector<std::string> EventsSinceMark() const {
        auto names = analytics.EventNames();
        return {names.begin() + static_cast<std::ptrdiff_t>(mark_), names.end()};
    }

    platform::FakeAdNetwork network;

  private:
    std::size_t mark_ = 0;
};

}  // namespace adtest
