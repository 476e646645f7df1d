/*
 * Drives the ApplovinController adapter against a fake ad network inside a small world. The
 * fixture adds the controller to a node, starts it and logs callbacks as text in one shared list,
 * so a test can compare both which callbacks ran and in what order. Answers reach that list in two
 * ways: a frame lets the fake network reply to requests, or a test emits the network's events by
 * hand. A test therefore has to run the first frame before it can expect the init answer.
 */
#include "services/applovin_controller.h"

#include <gtest/gtest.h>

#include <functional>

#include "ad_env.h"
#include "core/log.h"
#include "engine/log.h"
#include "engine/node.h"

namespace {

using platform::AdKind;
using platform::AdNetwork;
using Tolvo::ApplovinController;
using Records = std::vector<std::string>;

// Member order matters here: env has to exist before controller, whose initialiser uses env.world.
// The Init call sits in the constructor body, so records is already built when the callback
// captures this.
class ApplovinControllerTest : public ::testing::Test {
  protected:
    ApplovinControllerTest() : controller(env.world->Root().AddChild("Ads").AddComponent<ApplovinController>()) {
        controller.Init([this](bool ok) { records.push_back(ok ? "init true" : "init false"); });
    }
    // Stores one labelled callback for each of the four outcomes. The show calls come before the
    // loads have answered, so they register their close callbacks without asking the network to
    // show anything.
    void Arm() {
        // Builds a callback that appends its label and the value it gets, so record("rwLoad")
        // called with false adds "rwLoad false".
        auto record = [this](std::string what) {
            return [this, what](bool value) { records.push_back(what + (value ? " true" : " false")); };
        };
        controller.LoadRewardedAd("rw", record("rwLoad"));
        controller.ShowRewardedAd(record("rwClose"));  // not loaded: only stored
        controller.LoadInterstitialAd("int", record("intLoad"));
        controller.ShowIterstitialAd([this] { records.push_back("intClose"); });
    }

    adtest::AdEnv env;
    ApplovinController& controller;
    Records records;
};

TEST_F(ApplovinControllerTest, StartsOnTheSdksInitialisedEventWithTheSettingsKeyAndNeverShowsIt) {
    // Init alone reports nothing; the answer comes with the first frame.
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(env.network.SdkKey(), "test-sdk-key");
    // Diagnostic output is switched on for this stretch so that a leaked key would be captured.
    // The flag is static, so it is switched off again below or later tests would inherit it.
    Log::LOGGING_ENABLED = true;
    engine::LogCapture log;
    env.Frame();
    EXPECT_EQ(records, Records{"init true"});

    // A whole watched video, start-up included, writes the key nowhere.
    auto& ads = Tolvo::VideoAdsManager::GetInstance();  // joins the adapter made before it
    EXPECT_FALSE(ads.GetNode().IsDestroyed());
    EXPECT_EQ(Tolvo::ApplovinController::Instance, &controller);
    ads.Init();
    env.world->Advance(1);
    Tolvo::AdViewer::Instance().ShowVideoAdOrCrossPromo([](bool) {}, "PGBoard");
    env.world->Advance(1);
    Log::LOGGING_ENABLED = false;
    // Guards the next check: with an empty capture, the search for the key would pass without
    // proving anything.
    EXPECT_FALSE(log.Lines().empty());
    EXPECT_FALSE(log.Contains("test-sdk-key"));
    EXPECT_EQ(env.analytics.EventsJson().dump().find("test-sdk-key"), std::string::npos);
}

TEST_F(ApplovinControllerTest, SdkEventsBecomeTheStoredCallbacksAndTheRewardFlagResetsOnHide) {
    env.Frame();
    // Drops "init true", which the frame above delivered, so the next comparison holds just the
    // load answers.
    records.clear();
    Arm();
    env.Frame();  // the two loads answer
    EXPECT_EQ(records, (Records{"rwLoad true", "intLoad true"}));
    EXPECT_EQ(env.network.ShowRequests(AdKind::Rewarded), 0);  // shown while not ready: no SDK call
    EXPECT_EQ(env.network.ShowRequests(AdKind::Interstitial), 0);

    auto& rw = env.network.Events(AdKind::Rewarded);
    auto& in = env.network.Events(AdKind::Interstitial);
    const platform::AdReward reward{"Reward", 1};
    struct Step {
        const char* name;
        std::function<void()> emit;
        Records expected;
    };
    // The steps share one controller and depend on their order. "reward" calls nothing back but
    // sets the flag, the next "hidden" turns it into "rwClose true", and the "hidden" after that
    // gives false again. The callbacks from Arm stay stored after use, which is why one close
    // callback can serve several steps. A display failure also ends in the close callback, so a
    // caller waiting for the ad to end is not left hanging.
    const Step steps[] = {
        {"rewarded loaded", [&] { rw.loaded.Emit("rw"); }, {"rwLoad true"}},
        {"rewarded load failed", [&] { rw.loadFailed.Emit("rw", 204); }, {"rwLoad false"}},
        {"rewarded display failed", [&] { rw.displayFailed.Emit("rw", -23); }, {"rwClose false"}},
        {"rewarded displayed", [&] { rw.displayed.Emit("rw"); }, {}},
        {"rewarded clicked", [&] { rw.clicked.Emit("rw"); }, {}},
        {"hidden without reward", [&] { rw.hidden.Emit("rw"); }, {"rwClose false"}},
        {"reward", [&] { rw.receivedReward.Emit("rw", reward); }, {}},
        {"hidden after reward", [&] { rw.hidden.Emit("rw"); }, {"rwClose true"}},
        {"next hidden", [&] { rw.hidden.Emit("rw"); }, {"rwClose false"}},
        {"interstitial loaded", [&] { in.loaded.Emit("int"); }, {"intLoad true"}},
        {"interstitial load failed", [&] { in.loadFailed.Emit("int", 204); }, {"intLoad false"}},
        {"interstitial display failed", [&] { in.displayFailed.Emit("int", -23); }, {"intClose"}},
        {"interstitial hidden", [&] { in.hidden.Emit("int"); }, {"intClose"}},
    };
    for (const auto& step : steps) {
        records.clear();
        step.emit();
        EXPECT_EQ(records, step.expected) << step.name;
    }
    EXPECT_FALSE(controller.rewardPending);

    // Once the adapter is gone, the network's events reach nothing.
    env.world->Destroy(controller.GetNode());
    records.clear();
    rw.hidden.Emit("rw");
    in.hidden.Emit("int");
    EXPECT_TRUE(records.empty());
}

TEST_F(ApplovinControllerTest, ShowsTheLoadedUnitsAndTheBannerOnlyAfterItIsCreated) {
    env.Frame();
    controller.ShowBanner();
    EXPECT_EQ(env.world->Find("Banner"), nullptr);
    EXPECT_EQ(controller.bannerAdUnitId, "YOUR_BANNER_AD_UNIT_ID");
    controller.LoadBanner(adtest::kBannerUnit);
    controller.ShowBanner();
    ASSERT_NE(env.world->Find("Banner"), nullptr);
    EXPECT_TRUE(env.world->Find("Banner")->ActiveSelf());

    records.clear();
    // Arm calls both show methods too early on purpose. Those calls make no network request, so
    // the counts at the end are 1 and not 2.
    Arm();
    env.Frame();
    ASSERT_TRUE(controller.IsRewardedAdAvailable());
    ASSERT_TRUE(controller.IsInterstitialAdAvailable());
    controller.ShowRewardedAd([this](bool value) { records.push_back(value ? "rwClose true" : "rwClose false"); });
    controller.ShowIterstitialAd([this] { records.push_back("intClose"); });
    EXPECT_EQ(records, (Records{"rwLoad true", "intLoad true"}));  // closes come after the calls
    env.Frame();
    EXPECT_EQ(records, (Records{"rwLoad true", "intLoad true", "rwClose true", "intClose"}));
    EXPECT_EQ(env.network.ShowRequests(AdKind::Rewarded), 1);
    EXPECT_EQ(env.network.ShowRequests(AdKind::Interstitial), 1);
}

}  // namespace
