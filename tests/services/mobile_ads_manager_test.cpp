/*
 * Checks the interstitial cycle and the banner switch of MobileAdsManager over a fake ad network.
 * A show makes the ad unavailable at once, one frame delivers the close, and the close requests
 * the next ad, which answers a frame later. Tests mark the analytics position first and then
 * compare only the events sent after it.
 */
#include "services/mobile_ads_manager.h"

#include <gtest/gtest.h>

#include "ad_env.h"
#include "engine/prefs.h"

namespace {

using platform::AdKind;
using Tolvo::MobileAdsManager;
using Names = std::vector<std::string>;

// The first load comes from StartAds and the second from the close, so two load requests are
// expected. The close raises ConversionValue from nothing to 1 but must not create the AdCounter
// or videoAdsImpression keys.
TEST(MobileAdsManager, InterstitialCloseRaisesTheConversionValueButNotTheAdCounterAndLoadsTheNext) {
    adtest::AdEnv env;
    env.MarkEvents();
    env.StartAds();
    EXPECT_EQ(env.EventsSinceMark(), Names{"gae_InterstitialLoad"});
    auto& interstitials = MobileAdsManager::GetInstance();
    ASSERT_TRUE(interstitials.IsInterstitialAdAvialable());

    env.MarkEvents();
    interstitials.ShowInterstitial();
    EXPECT_FALSE(interstitials.IsInterstitialAdAvialable());
    env.Frame();  // closed
    env.Frame();  // the next one loaded
    EXPECT_EQ(env.EventsSinceMark(), (Names{"gae_InterstitialCompleted", "gae_InterstitialLoad"}));
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("ConversionValue"), 1.f);
    EXPECT_FALSE(engine::Prefs::HasKey("AdCounter"));
    EXPECT_FALSE(engine::Prefs::HasKey("videoAdsImpression"));
    EXPECT_EQ(env.network.LoadRequests(AdKind::Interstitial), 2);
    EXPECT_TRUE(interstitials.IsInterstitialAdAvialable());
}

// A callback given while no ad is ready waits for the next close, whichever form of
// ShowInterstitial causes it.
TEST(MobileAdsManager, CallbackFormReportsTheCloseAndKeepsAnUnusedCallbackForTheNextClose) {
    adtest::AdEnv env;
    env.network.SetNoFill(true);
    env.MarkEvents();
    env.StartAds();
    EXPECT_EQ(env.EventsSinceMark(), Names{"gae_InterstitialLoad"}) << "a failed load reports too";
    auto& interstitials = MobileAdsManager::GetInstance();
    int first = 0, second = 0;
    interstitials.ShowInterstitial([&] { ++first; });  // nothing loaded: kept
    env.world->Advance(30);
    EXPECT_EQ(env.network.LoadRequests(AdKind::Interstitial), 1);  // a failed load is not retried
    EXPECT_EQ(env.network.ShowRequests(AdKind::Interstitial), 0);
    EXPECT_EQ(first, 0);

    env.network.SetNoFill(false);
    // The failed load is not repeated by itself, so a new one has to be requested before an ad can
    // be shown.
    interstitials.LoadInterstitialAd();
    env.Frame();
    interstitials.ShowInterstitial();  // the plain form's close still calls the kept one
    env.Frame();
    EXPECT_EQ(first, 1);

    env.Frame();  // reloaded
    env.MarkEvents();
    interstitials.ShowInterstitial([&] { ++second; });
    // This form sends a show event during the call; the plain form in the test above goes straight
    // to the completed event.
    EXPECT_EQ(env.EventsSinceMark(), Names{"gae_InterstitialShow"});
    env.Frame();
    // The kept callback was used up by the earlier close, so this close runs just the new one.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// Only the value 1 turns the banner on: both the built-in 0 and a remote 2 leave LoadBanner
// without a node to create.
TEST(MobileAdsManager, BannerOperationsFollowTheRemoteSwitch) {
    struct Case {
        const char* status;  // remote "BannerStatus"; nullptr: built-in 0
        bool banner;
    };
    for (const Case& c : {Case{nullptr, false}, Case{"2", false}, Case{"1", true}}) {
        const std::string status = c.status ? c.status : "built-in";
        adtest::AdEnv env(nullptr, c.status);
        env.StartAds();
        auto& interstitials = MobileAdsManager::GetInstance();
        interstitials.ShowBanner();
        EXPECT_EQ(env.world->Find("Banner"), nullptr) << status;  // nothing to show before a load
        interstitials.LoadBanner();
        auto* banner = env.world->Find("Banner");
        ASSERT_EQ(banner != nullptr, c.banner) << status;
        // With the switch off there is no node to show or hide, so the rest applies to the enabled
        // case.
        if (!banner) continue;
        interstitials.ShowBanner();
        EXPECT_TRUE(banner->ActiveSelf());
        interstitials.HideBanner();
        EXPECT_FALSE(banner->ActiveSelf());
    }
}

}  // namespace
