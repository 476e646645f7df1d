/*
 * Tests when the player is asked to rate the game and what is remembered afterwards. Each test
 * writes the start counter, and sometimes the stored threshold and rated mark, into a fresh
 * preference store, then calls the rater and reads the results back from the preferences and the
 * fake store review. A review has two stages, a request and a launch, and the fake can fail either
 * one. The return value of Rate tells whether this start was eligible, not whether a review was
 * completed.
 */
#include "services/rate_game.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/log.h"
#include "core/screen_hooks.h"
#include "engine/application.h"
#include "engine/log.h"
#include "service_env.h"

namespace {

using Tolvo::RateGame;

// The fallbacks used for reading are what a missing key means here: not rated, and a threshold of
// 2.
struct RateEnv : servicetest::ServiceEnv {
    RateGame& Rater() { return RateGame::Instance(); }
    static void Opens(int n) { engine::Prefs::SetInt("gameOpenCounter", n); }
    static int Rated() { return engine::Prefs::GetInt("isAppRated", 0); }
    static int Remind() { return engine::Prefs::GetInt("remindRating", 2); }
};

// An eligible start raises the threshold by one even if the flow then fails. With 4 starts and a
// stored 3, Rate returns true and leaves 4; with the key absent it counts from 2 and leaves 3.
TEST(RateGame, DecidesByStartCount) {
    struct Case {
        const char* what;
        int opens;
        int storedRemind;  // 0: key absent
        int storedRated;
        bool eligible;
        int remindAfter;
        int flowsShown;
    };
    const Case cases[] = {
        {"first start", 1, 0, 0, false, 2, 0},
        {"second start", 2, 0, 0, true, 3, 1},
        {"third start", 3, 3, 0, false, 3, 0},
        {"fourth start after a failed flow", 4, 3, 0, true, 4, 1},
        {"fourth start, threshold absent", 4, 0, 0, true, 3, 1},
        {"fifth start", 5, 4, 0, false, 4, 0},
        {"already rated", 2, 0, 1, false, 2, 0},
        {"threshold passed start 2", 2, 3, 0, false, 3, 0},
    };
    for (const auto& c : cases) {
        // A new environment for each row gives it empty preferences and a new rater, so no row
        // sees the threshold left by another.
        RateEnv env;
        // A failing launch leaves the rated mark untouched, so the last check can compare it with
        // the stored value in each row.
        env.review.launchOk = false;
        RateEnv::Opens(c.opens);
        if (c.storedRemind) engine::Prefs::SetInt("remindRating", c.storedRemind);
        if (c.storedRated) engine::Prefs::SetInt("isAppRated", c.storedRated);
        EXPECT_EQ(env.Rater().Rate(), c.eligible) << c.what;
        EXPECT_EQ(RateEnv::Remind(), c.remindAfter) << c.what;
        // No frame is run after Rate, so with nothing busy on the screen the flow has to be
        // launched within the call itself.
        EXPECT_EQ(env.review.launches, c.flowsShown) << c.what;
        EXPECT_EQ(RateEnv::Rated(), c.storedRated) << c.what;
    }
}

TEST(RateGame, ACompletedFlowMarksTheGameRatedAndAFailedOneDoesNot) {
    struct Case {
        bool requestOk, launchOk;
        int launches, rated;
    };
    for (const auto& c : {Case{true, true, 1, 1}, Case{true, false, 1, 0}, Case{false, true, 0, 0}}) {
        RateEnv env;
        env.review.requestOk = c.requestOk;
        env.review.launchOk = c.launchOk;
        RateEnv::Opens(2);
        // Eligibility is reported even in the cases where the request or the launch fails.
        EXPECT_TRUE(env.Rater().Rate());
        env.world->Tick(0.02);
        EXPECT_EQ(env.review.requests, 1);
        // A failed request never reaches the launch, hence 0 launches in the third case.
        EXPECT_EQ(env.review.launches, c.launches);
        EXPECT_EQ(RateEnv::Rated(), c.rated);
    }
    RateEnv env;  // once rated, the fourth start asks no more
    RateEnv::Opens(2);
    env.Rater().Rate();
    RateEnv::Opens(4);
    EXPECT_FALSE(env.Rater().Rate());
    // The count stays at the one request from the second start, which shows that the fourth made
    // none.
    EXPECT_EQ(env.review.requests, 1);
}

// The card waits while a panel shows or waits its turn, then shows.
TEST(RateGame, TheCardWaitsItsTurnBehindTheScreensPanels) {
    RateEnv env;
    bool busy = true;
    ScreenHooks::Table hooks;
    // The hook reads the local flag by reference, so it must be removed before this test returns.
    hooks.busy = [&busy] { return busy; };
    ScreenHooks::Install(std::move(hooks));
    RateEnv::Opens(2);
    EXPECT_TRUE(env.Rater().Rate());
    for (int i = 0; i < 30; ++i) env.world->Tick(0.1);
    // The request goes out although the screen is busy; only the launch is held back, here through
    // 30 frames of 0.1, or 3 seconds.
    EXPECT_EQ(env.review.requests, 1);
    EXPECT_EQ(env.review.launches, 0);
    busy = false;
    for (int i = 0; i < 3; ++i) env.world->Tick(0.1);
    EXPECT_EQ(env.review.launches, 1);
    ScreenHooks::Clear();
}

// At level 20 the start is still eligible and the threshold goes from 2 to 3, but the mark is set
// with no request. Raising the level to 21 afterwards changes nothing, because the stored mark
// already rules out the fourth start.
TEST(RateGame, OldPlatformLevelCountsAsRatedWithoutAPrompt) {
    RateEnv env;
    env.review.platformLevel = 20;
    RateEnv::Opens(2);
    EXPECT_TRUE(env.Rater().Rate());
    EXPECT_EQ(RateEnv::Rated(), 1);
    EXPECT_EQ(RateEnv::Remind(), 3);
    EXPECT_EQ(env.review.requests, 0);
    env.review.platformLevel = 21;
    RateEnv::Opens(4);
    EXPECT_FALSE(env.Rater().Rate());
}

TEST(RateGame, WithoutAStoreReviewServiceNothingCountsAsRated) {
    RateEnv env;
    // The environment's fake still exists but is no longer installed, so its counters and URL list
    // must stay empty.
    platform::StoreReview::Use(nullptr);
    RateEnv::Opens(2);
    engine::LogCapture log;
    env.Rater().Rate();
    env.world->Tick(0.02);
    EXPECT_TRUE(log.Contains("Error: RateGame: no store review service installed; the player is not asked"));
    EXPECT_EQ(RateEnv::Rated(), 0);
    EXPECT_EQ(env.review.requests, 0);
    // Asking for the platform level directly throws, whereas Rate and OnDecisionMade log an error
    // and carry on.
    EXPECT_THROW(env.Rater().GetSDKInt(), std::logic_error);

    env.Rater().OnDecisionMade(true);
    EXPECT_TRUE(log.Contains("Error: RateGame: no store service installed; the store page is not opened"));
    EXPECT_TRUE(env.review.openedUrls.empty());
}

TEST(RateGame, AmazonVersionRaisesTheThresholdWithoutAPrompt) {
    RateEnv env;
    auto& rater = env.Rater();
    // With this flag both forms of Rate still report an eligible start, but no review is requested
    // and the rated mark stays unset. The store address uses the amzn scheme instead of market.
    rater.amazonStoreVersion = true;
    RateEnv::Opens(2);
    EXPECT_TRUE(rater.Rate());
    EXPECT_EQ(RateEnv::Remind(), 3);
    EXPECT_EQ(RateEnv::Rated(), 0);
    EXPECT_TRUE(rater.Rate(4));
    EXPECT_EQ(env.review.requests, 0);
    rater.OpenStoreUrl();
    EXPECT_EQ(env.review.openedUrls,
              std::vector<std::string>{"amzn://apps/android?p=" + engine::Application::Identifier()});
}

TEST(RateGame, DecisionByLevelIgnoresTheStoredState) {
    RateEnv env;
    engine::Prefs::SetInt("isAppRated", 1);
    engine::Prefs::SetInt("remindRating", 9);
    auto& rater = env.Rater();
    // Given a level, the answer depends on that number alone: 2 and 4 are eligible despite the
    // rated mark and the threshold of 9, and the threshold is not raised.
    for (int level : {1, 3, 5, 20}) EXPECT_FALSE(rater.Rate(level)) << level;
    EXPECT_EQ(env.review.requests, 0);
    EXPECT_TRUE(rater.Rate(2));
    EXPECT_TRUE(rater.RateGameIfEligible(4));
    EXPECT_EQ(env.review.requests, 2);
    EXPECT_EQ(RateEnv::Remind(), 9);
}

TEST(RateGame, WritesItsDiagnosticLines) {
    RateEnv env;
    RateEnv::Opens(2);
    Log::LOGGING_ENABLED = true;
    engine::LogCapture log;
    env.Rater().RateGameIfEligible();
    // The switch is global, so it is turned off again before the checks to keep later tests quiet.
    Log::LOGGING_ENABLED = false;
    // The line shows the threshold before this start raises it.
    EXPECT_TRUE(log.Contains("RateGame: Game open: 2, remind rating: 2, is app rated: False"));
    EXPECT_TRUE(log.Contains("RateGame: RateAndroid"));
    EXPECT_TRUE(log.Contains("RateGame: RateGameIfEligible. eligible: True"));
}

TEST(RateGame, DecisionToRateOpensTheStorePage) {
    RateEnv env;
    auto& rater = env.Rater();
    // Declining neither opens the store nor sets the mark, so both effects checked below come from
    // accepting.
    rater.OnDecisionMade(false);
    EXPECT_TRUE(env.review.openedUrls.empty());
    EXPECT_EQ(RateEnv::Rated(), 0);
    rater.OnDecisionMade(true);
    EXPECT_EQ(RateEnv::Rated(), 1);
    EXPECT_EQ(env.review.openedUrls,
              std::vector<std::string>{"market://details?id=" + engine::Application::Identifier()});
}

TEST(RateGame, InstanceLivesOnItsOwnNode) {
    RateEnv env;
    auto& rater = RateGame::Instance();
    EXPECT_EQ(rater.GetNode().Path(), "RateGame");
    EXPECT_EQ(&RateGame::Instance(), &rater);
}

}  // namespace
