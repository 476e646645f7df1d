/*
 * Checks the loading panel from its creation to its removal on a clock the tests move by hand.
 * Creating the loader draws the installation's domain, its first frame starts analytics, ads and
 * attribution, and later frames step the bar until loading completes at about three seconds and
 * the panel goes. The completed flag is static and outlives a world, so the environment resets it
 * around each test, and a test that needs it set does so after building the environment.
 */
#include "boot/game_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "../services/service_env.h"
#include "engine/random.h"
#include "platform/ad_network_fake.h"
#include "platform/local_analytics.h"
#include "platform/local_remote_config.h"
#include "services/tag_manager.h"
#include "services/tenjin_manager.h"
#include "services/video_ads_manager.h"

namespace {

using Tolvo::GameLoader;

struct LoaderEnv : servicetest::ServiceEnv {
    // The network is built on the world that the base already holds, and it is registered before a
    // loader can ask for it.
    LoaderEnv() : network(*world) {
        platform::AdNetwork::Use(&network);
        GameLoader::loadCompleted = false;
        Tolvo::TenjinManager::initialized = false;
    }
    ~LoaderEnv() {
        // The world goes first, while the network its objects may use still exists. Left to the
        // base, it would be destroyed after the network member.
        world.reset();
        platform::AdNetwork::Use(nullptr);
        GameLoader::loadCompleted = false;
    }

    // The loading panel as the scene holds it: the bar, the line under it, the loader.
    GameLoader& Build(float startFill = 0) {
        auto& panel = world->Root().AddChild("LoadingPanel");
        auto& bar = panel.AddChild("Bar").AddComponent<engine::Image>();
        bar.fillMethod = engine::FillMethod::Horizontal;
        bar.fillAmount = startFill;
        auto& text = panel.AddChild("Text").AddComponent<engine::Label>();
        auto& loader = panel.AddChild("Loader").AddComponent<GameLoader>();
        // Linked only after AddComponent, which has already drawn the domain by then, so that
        // early step has to do without the bar and the text.
        loader.progressBarImg = &bar;
        loader.loadingText = &text;
        return loader;
    }

    platform::FakeAdNetwork network;
};

TEST(GameLoader, DrawsTheDomainOnceFromOneToFour) {
    std::set<int> drawn;
    // Each seed gets a fresh environment with no domain stored. Forty draws have to reach all four
    // ids and stay within 1 to 4.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        LoaderEnv env;
        engine::Random::Shared().Seed(seed);
        env.Build();
        const int domain = engine::Prefs::GetInt("DomainId");
        EXPECT_GE(domain, 1);
        EXPECT_LE(domain, 4);
        drawn.insert(domain);
        for (int again = 0; again < 5; ++again) GameLoader::SetDomain();
        EXPECT_EQ(engine::Prefs::GetInt("DomainId"), domain);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4}));

    LoaderEnv env;  // an installation that already has its domain keeps it
    engine::Prefs::SetInt("DomainId", 3);
    env.Build();
    EXPECT_EQ(engine::Prefs::GetInt("DomainId"), 3);
}

TEST(GameLoader, StartsTheServicesOnItsFirstFrame) {
    LoaderEnv env;
    env.Build();
    // Building the panel starts nothing yet; the counter moves with the first tick and stays at 1
    // afterwards.
    EXPECT_EQ(engine::Prefs::GetInt("gameOpenCounter"), 0);
    env.world->Tick(0.01);
    EXPECT_EQ(engine::Prefs::GetInt("gameOpenCounter"), 1);  // analytics asked to start
    EXPECT_TRUE(env.analytics.HasPending());
    EXPECT_NE(Tolvo::VideoAdsManager::Instance, nullptr);  // ad mediation started
    EXPECT_EQ(Tolvo::VideoAdsManager::Instance->runningAdType, Tolvo::VideoAdsType::VA_Applovin_Rewarded);
    EXPECT_TRUE(Tolvo::TenjinManager::initialized);  // attribution connected
    EXPECT_EQ(env.attribution.ConnectCount(), 1);
    env.world->Advance(1);
    EXPECT_EQ(engine::Prefs::GetInt("gameOpenCounter"), 1);
}

TEST(GameLoader, BarStepsCycleTheTextAndCompletionFillsIt) {
    LoaderEnv env;
    auto& loader = env.Build();
    auto& bar = *loader.progressBarImg;
    const double dt = 1.0 / 64;  // frames that add up exactly
    std::vector<double> stepTimes;
    std::vector<std::string> lines;
    float fill = bar.fillAmount;
    // Stops short of three seconds, so the completed bar is not recorded as a step. A sixth step,
    // 0.75 s after the fifth, would not be due before 3.0 s.
    for (double t = dt; t < 2.95; t += dt) {
        env.world->Tick(dt);
        if (bar.fillAmount != fill) {
            stepTimes.push_back(t);
            lines.push_back(loader.loadingText->text);
            fill = bar.fillAmount;
        }
    }
    // Steps 0.25, 0.35, 0.45, ... apart (0.25, 0.6, 1.05, 1.6, 2.25 s); the frame that
    // reaches a step's time starts the next interval, so each may end up to a frame late.
    const double intervals[] = {0.25, 0.35, 0.45, 0.55, 0.65};
    ASSERT_EQ(stepTimes.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const double interval = stepTimes[i] - (i ? stepTimes[i - 1] : 0);
        EXPECT_GE(interval, intervals[i] - 1e-6) << i;
        EXPECT_LT(interval, intervals[i] + dt) << i;
    }
    // The dots run from none to three and start over, so the fifth line has none. Completion takes
    // the next place in the cycle, hence "Loading. 100%" below.
    EXPECT_EQ(lines, (std::vector<std::string>{"Loading 10%", "Loading. 20%", "Loading.. 30%", "Loading... 40%",
                                               "Loading 50%"}));
    EXPECT_FALSE(GameLoader::loadCompleted);
    env.world->Advance(0.1, 0.01);
    EXPECT_TRUE(GameLoader::loadCompleted);
    EXPECT_FLOAT_EQ(bar.fillAmount, 1);
    EXPECT_EQ(loader.loadingText->text, "Loading. 100%");
}

TEST(GameLoader, FillAtTheStopLevelStaysAndCompletionLeavesIt) {
    LoaderEnv env;
    // The first step, at 0.25 s, takes 0.85 to 0.95. That is past the stop level, so no further
    // step follows and completion does not raise it to 1.
    auto& loader = env.Build(0.85f);
    env.world->Advance(0.3, 0.01);
    EXPECT_FLOAT_EQ(loader.progressBarImg->fillAmount, 0.95f);  // still below 0.9 before this step
    const std::string line = loader.loadingText->text;
    EXPECT_EQ(line, "Loading 95%");
    // Ends at 3.1 s in all: loading is complete, but the panel has not been removed, so the loader
    // may still be read.
    env.world->Advance(2.8, 0.01);
    ASSERT_TRUE(GameLoader::loadCompleted);
    EXPECT_FLOAT_EQ(loader.progressBarImg->fillAmount, 0.95f);
    EXPECT_EQ(loader.loadingText->text, line);
}

TEST(GameLoader, RemovesThePanelShortlyAfterThreeSeconds) {
    LoaderEnv env;
    env.Build();
    env.world->Advance(3.1, 0.01);
    ASSERT_NE(env.world->Find("LoadingPanel"), nullptr);
    EXPECT_NE(GameLoader::Instance, nullptr);
    env.world->Advance(0.15, 0.01);
    EXPECT_EQ(env.world->Find("LoadingPanel"), nullptr);
    EXPECT_EQ(GameLoader::Instance, nullptr);
    EXPECT_TRUE(GameLoader::loadCompleted);
}

TEST(GameLoader, ALaterLoaderClosesAtOnceOnceLoadingIsComplete) {
    LoaderEnv env;
    // Set after the environment, whose constructor clears it.
    GameLoader::loadCompleted = true;
    env.Build();
    env.world->Tick(0.01);
    env.world->Tick(0.01);
    EXPECT_EQ(env.world->Find("LoadingPanel"), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt("gameOpenCounter"), 1);  // the services were still asked to start
}

}  // namespace

namespace {

TEST(GameLoader, WithTheLocalAnalyticsTheDataFolderGetsTheStartEvents) {
    LoaderEnv env;
    enginetest::TempFolder data;
    // Declared after the environment and so destroyed before it, which is why the last two lines
    // hand the services back to the environment's own analytics.
    platform::LocalAnalytics local(data.Path(), platform::DependencyStatus::Available);
    platform::LocalRemoteConfig remote(data.Path());
    platform::AnalyticsService::Use(&local);
    platform::RemoteConfigService::Use(&remote);
    // Written before the loader is built, so the configuration is there at the first frame. The
    // temporary stream closes at the end of the statement, which puts the text on disk.
    std::ofstream(data.Path() / "remote_config.json") << R"({"adSearchOrder2":"701,501"})";
    env.Build();
    env.world->Advance(0.5, 0.02);
    std::vector<std::string> names;
    std::ifstream in(data.Path() / "analytics.jsonl");
    // The file holds one JSON object per line, in the order the events were sent.
    for (std::string line; std::getline(in, line);) names.push_back(nlohmann::json::parse(line)["name"]);
    ASSERT_GE(names.size(), 2u);  // the ad mediation's own events follow
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 2),
              (std::vector<std::string>{"app_open", "retentionDay00"}));
    EXPECT_EQ(Tolvo::TagManager::GetAdSequence(), (std::vector<std::int32_t>{701, 501}));
    platform::AnalyticsService::Use(&env.analytics);
    platform::RemoteConfigService::Use(&env.analytics);
}

}  // namespace
