/*
 * Takes the rewarded ad slot through its cycle against a scripted network: Init starts the
 * network, its report triggers the loads, a filled load makes the slot available, and a closed ad
 * answers the callback and loads the next one. The network answers in a later frame, so tests make
 * a call, run a frame and then look at the result. What the network should answer has to be set
 * before the request it concerns.
 */
#include "services/video_ads_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ad_env.h"
#include "engine/prefs.h"

namespace {

using platform::AdKind;
using Tolvo::VideoAdsManager;
using Tolvo::VideoAdsType;

TEST(VideoAdsManager, StartsTheNetworkWithTheSettingsAndLoadsBothSlotsOnceItReports) {
    adtest::AdEnv env;
    auto& ads = VideoAdsManager::GetInstance();
    EXPECT_FALSE(ads.IsVideoAdsAvailable());  // nothing before Init
    ads.Init();
    EXPECT_EQ(ads.runningAdType, VideoAdsType::VA_Applovin_Rewarded);
    EXPECT_EQ(env.network.SdkKey(), "test-sdk-key");
    EXPECT_FALSE(ads.applovinInitFlag);

    int calls = 0;
    ads.ShowVideoAds([&](bool) { ++calls; });  // dropped: nothing is ready
    // The first frame brings the network's start report, which sends out both loads; their answers
    // need the second frame below.
    env.Frame();
    EXPECT_TRUE(ads.applovinInitFlag);
    EXPECT_FALSE(ads.IsVideoAdsAvailable());  // loading
    EXPECT_EQ(env.network.LastLoadedUnit(AdKind::Rewarded), adtest::kRewardedUnit);
    EXPECT_EQ(env.network.LastLoadedUnit(AdKind::Interstitial), adtest::kInterstitialUnit);
    env.Frame();
    EXPECT_TRUE(ads.IsVideoAdsAvailable());
    EXPECT_EQ(ads.strRunningAdsUnitId, adtest::kRewardedUnit);

    ads.Init();  // started already: the network is not asked again
    // A full second gives a kept callback or a repeated load the time to show up before the counts
    // are checked.
    env.world->Advance(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(env.network.ShowRequests(AdKind::Rewarded), 0);
    EXPECT_EQ(env.network.LoadRequests(AdKind::Rewarded), 1);
    EXPECT_EQ(env.network.LoadRequests(AdKind::Interstitial), 1);
}

// Gaps between consecutive load attempts while every load fails: an immediate retry
// comes one frame (the load's answer) after the attempt before, a waiting one ten
// seconds after that answer.
TEST(VideoAdsManager, FailedLoadsRetryAtOnceWhileTheSearchOrderAllowsThenEveryTenSeconds) {
    struct Case {
        const char* order;  // remote ad search order; nullptr: built-in "701"
        std::vector<double> waits;
        int indexAfter;
    };
    // One entry in the order leaves no immediate retry, so each failure waits ten seconds. Three
    // entries allow two immediate retries; the third failure waits, and from then on an immediate
    // retry and a wait take turns.
    const Case cases[] = {
        {nullptr, {10, 10, 10}, 1},
        {"", {10, 10, 10}, 1},  // unusable remote order: the built-in one applies
        {"701,501,601", {0, 0, 10, 0, 10, 0, 10, 0}, 3},
    };
    for (const auto& c : cases) {
        const std::string order = c.order ? c.order : "built-in";
        adtest::AdEnv env(c.order);
        env.network.SetNoFill(true);
        auto& ads = VideoAdsManager::GetInstance();
        ads.Init();
        std::vector<double> attempts;
        // 35 seconds have room for three waits of ten seconds but not for a fourth.
        while (env.world->Clock().Time() < 35) {
            env.Frame();
            // A loop rather than a single check, so that two requests in one frame are both
            // recorded and show up as a gap of zero.
            while (static_cast<int>(attempts.size()) < env.network.LoadRequests(AdKind::Rewarded))
                attempts.push_back(env.world->Clock().Time());
        }
        // Stops the case on a wrong count, since the comparison below indexes attempts by the
        // expected waits.
        ASSERT_EQ(attempts.size(), c.waits.size() + 1) << order;
        for (std::size_t i = 0; i < c.waits.size(); ++i)
            EXPECT_NEAR(attempts[i + 1] - attempts[i], c.waits[i] + 0.1, 0.01) << order << " attempt " << i + 2;
        EXPECT_EQ(ads.adSearchIndex, c.indexAfter) << order;
        EXPECT_FALSE(ads.IsVideoAdsAvailable());
    }
}

TEST(VideoAdsManager, ASuccessfulLoadLowersTheSearchIndexByTwo) {
    adtest::AdEnv env("701,501,601,401,402");
    env.network.SetNoFill(true);
    auto& ads = VideoAdsManager::GetInstance();
    ads.Init();
    while (env.network.LoadRequests(AdKind::Rewarded) < 4) env.Frame();
    // The fourth request follows three failed loads, which have brought the index to 3. It is
    // still unanswered, so the fill switched on below reaches it in the next frame and the index
    // drops from 3 to 1.
    EXPECT_EQ(ads.adSearchIndex, 3);
    env.network.SetNoFill(false);
    env.Frame();
    EXPECT_EQ(ads.adSearchIndex, 1);
    EXPECT_TRUE(ads.IsVideoAdsAvailable());
}

TEST(VideoAdsManager, EveryCloseIsCountedAndReportedOnceAndOnlyARewardRaisesTheConversionValue) {
    struct Case {
        const char* answer;
        bool rewarded;
    };
    for (const Case& c : {Case{"finish", true}, Case{"skip", false}, Case{"fail", false}}) {
        adtest::AdEnv env;
        auto& ads = env.StartAds();
        ASSERT_TRUE(ads.IsVideoAdsAvailable());
        env.network.Script(c.answer);
        std::vector<bool> answers;
        ads.ShowVideoAds([&](bool reward) { answers.push_back(reward); });
        EXPECT_TRUE(answers.empty()) << c.answer;
        env.Frame();
        EXPECT_EQ(answers, std::vector<bool>{c.rewarded}) << c.answer;
        // The callback is let go once it has answered, so closing a later ad cannot run it again.
        EXPECT_FALSE(ads.rewardCallback);
        // An ad that was skipped or failed counts as an impression too; the reward decides just
        // the callback's answer and the conversion value.
        EXPECT_EQ(engine::Prefs::GetInt("videoAdsImpression"), 1) << c.answer;
        EXPECT_EQ(engine::Prefs::GetInt("AdCounter"), 1) << c.answer;
        EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("ConversionValue"), c.rewarded ? 1.f : 0.f) << c.answer;
        EXPECT_EQ(env.network.LoadRequests(AdKind::Rewarded), 2) << c.answer;  // the next one loads
        env.Frame();
        EXPECT_TRUE(ads.IsVideoAdsAvailable()) << c.answer;
        EXPECT_EQ(answers.size(), 1u);
    }
}

TEST(VideoAdsManager, AnInterstitialInTheRewardedSlotCountsAsAWatchedAd) {
    adtest::AdEnv env;
    auto& ads = env.StartAds();  // the interstitial manager's unit is loaded too
    // Puts the other ad type into the slot by hand. Its close answers true without any reward from
    // the network, and the rewarded impression count stays unset.
    ads.runningAdType = VideoAdsType::VA_Applovin_Interstitial;
    ASSERT_TRUE(ads.IsVideoAdsAvailable());
    std::vector<bool> answers;
    ads.ShowVideoAds([&](bool reward) { answers.push_back(reward); });
    env.Frame();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(engine::Prefs::GetInt("AdCounter"), 1);
    EXPECT_FALSE(engine::Prefs::HasKey("videoAdsImpression"));
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("ConversionValue"), 1.f);
    EXPECT_EQ(ads.runningAdType, VideoAdsType::VA_Applovin_Rewarded);  // the reload puts the slot back
}

}  // namespace
