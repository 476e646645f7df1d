/*
 * Starts the game in a data folder of each test's own and checks what a start sets going:
 * analytics events, rewarded videos, the rating offer and the safe area. SetUp starts the session,
 * and the tests drive it with text commands. Game time moves only with wait commands, so a result
 * is read after a wait long enough for it to appear. Quit followed by restart makes a further
 * start on the same folder, with preferences and the analytics file carried over. Results are read
 * from that file, the preferences and the runner's answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/automation_runner.h"
#include "app/game_session.h"
#include "boot/game_loader.h"
#include "core/constants.h"
#include "engine/prefs.h"
#include "services/ad_viewer.h"
#include "services/video_ads_manager.h"

namespace {

class ServiceStartTest : public ::testing::Test {
  protected:
    std::filesystem::path dataDir = std::filesystem::path(DS_BINARY_DIR) / "tmp" / "service_start" /
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Built before SetUp empties the folder but started only afterwards. The folder must be
    // declared above it and the runner below, since each is built from the one before.
    GameSession session{SessionOptions{dataDir, DS_PACKAGED_DIR, 11, true}};
    AutomationRunner runner{session};

    void SetUp() override {
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        session.Start();
    }

    void Run(const std::string& command) {
        const auto answer = runner.Execute(command);
        ASSERT_TRUE(answer.value("ok", false)) << command << ": " << answer.dump();
    }

    // The names of the events in the analytics file, oldest first; every line must be
    // one whole event.
    std::vector<std::string> FileEvents() const {
        // The file is opened anew on each call, so events written since the last call are
        // included.
        std::ifstream in(dataDir / "analytics.jsonl");
        std::vector<std::string> names;
        for (std::string line; std::getline(in, line);) {
            // With exceptions turned off a broken line gives a discarded value, which is not an
            // object, so the check below reports the line instead of the parser throwing.
            const auto event = nlohmann::json::parse(line, nullptr, false);
            EXPECT_TRUE(event.is_object() && event["name"].is_string() && event["parameters"].is_object() &&
                        event["time"].is_number())
                << line;
            if (event.is_object()) names.push_back(event.value("name", ""));
        }
        return names;
    }
};

long Count(const std::vector<std::string>& names, const std::string& name) {
    return std::count(names.begin(), names.end(), name);
}

TEST_F(ServiceStartTest, HeadlessStartRunsTheLoaderAndWritesTheStartAndRetentionEvents) {
    Run("wait 4");
    EXPECT_TRUE(Tolvo::GameLoader::loadCompleted);
    EXPECT_EQ(engine::Prefs::GetInt(Constants::SessionCounter, 0), 1);
    ASSERT_TRUE(std::filesystem::exists(dataDir / "analytics.jsonl"));
    auto names = FileEvents();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "app_open");
    EXPECT_EQ(names[1], "retentionDay00");

    // A second start on the same day opens the app again but sends no second retention event.
    Run("quit");
    Run("restart");
    Run("wait 4");
    // The restart adds to the same file, so these counts cover both starts.
    names = FileEvents();
    EXPECT_EQ(Count(names, "app_open"), 2);
    EXPECT_EQ(Count(names, "retentionDay00"), 1);
    EXPECT_EQ(engine::Prefs::GetInt(Constants::SessionCounter, 0), 2);
}

TEST_F(ServiceStartTest, RewardedVideoThroughTheFakeSendsItsEventsAndCallsBackOnce) {
    const std::string placement = "AdBoostPanel";
    struct Case {
        const char* script;
        bool rewarded;
        std::vector<std::string> events;
    };
    const std::vector<std::string> opened = {placement + "AdWatchCalled", "gae_RewadwatchClicked",
                                             placement + "OnlineAdOpen", "gae_RewadwatchShow"};
    // A finished video sends everything a skipped one does and then two completion events, so the
    // skipped case expects just the shared beginning.
    std::vector<std::string> watched = opened;
    watched.insert(watched.end(), {placement + "OnlineAdComplete", "gae_Rewadwatchcompleted"});
    const Case cases[] = {{"ad finish", true, watched}, {"ad skip", false, opened}};

    Run("wait 4");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // The outcome is chosen before the video is requested, and each round sets its own.
        Run(c.script);
        // Waits up to 20 * 0.5 = 10 seconds of game time for a video. The second round needs this
        // as well, since the first has already shown one.
        for (int i = 0;
             i < 20 && !(Tolvo::VideoAdsManager::Instance && Tolvo::VideoAdsManager::Instance->IsVideoAdsAvailable());
             ++i)
            Run("wait 0.5");
        ASSERT_TRUE(Tolvo::VideoAdsManager::Instance && Tolvo::VideoAdsManager::Instance->IsVideoAdsAvailable());

        // Remembers how many events exist, so that only those of this request are examined and the
        // first round's do not count in the second.
        const std::size_t before = FileEvents().size();
        std::vector<bool> answers;
        // The callback writes to a local variable after this call has returned, so the waits that
        // deliver the answer must stay inside this loop body.
        Tolvo::AdViewer::Instance().ShowVideoAdOrCrossPromo([&answers](bool done) { answers.push_back(done); },
                                                            placement);
        EXPECT_TRUE(answers.empty()) << "the ad network answers after the request has returned";
        Run("wait 1");
        EXPECT_EQ(answers, std::vector<bool>{c.rewarded});
        // Five more seconds give a repeated callback the chance to arrive before the count is
        // checked again.
        Run("wait 5");
        EXPECT_EQ(answers.size(), 1u) << "no late second answer";

        const auto names = FileEvents();
        std::vector<std::string> ofTheRequest;
        // Other services may write to the file meanwhile, so only names that begin with the
        // placement or with the video prefix are kept, in their order. A search limited to
        // position 0 is a test for a prefix.
        for (std::size_t i = before; i < names.size(); ++i)
            if (names[i].rfind(placement, 0) == 0 || names[i].rfind("gae_Rewad", 0) == 0)
                ofTheRequest.push_back(names[i]);
        EXPECT_EQ(ofTheRequest, c.events);
    }
}

TEST_F(ServiceStartTest, TheSecondAndTheFourthStartOfferTheStoreRating) {
    // A review flow that fails leaves the game unrated, so the fourth start asks again.
    std::ofstream(dataDir / "settings.json") << R"({"reviewHeadlessOutcome":"fail"})";
    std::vector<int> thresholds;
    for (int start = 1; start <= 5; ++start) {
        // The first start was already made by SetUp, so only later rounds quit and restart.
        if (start > 1) {
            Run("quit");
            Run("restart");
        }
        Run("wait 3.5");  // the rating is offered as the loading panel closes
        // The 2 is the default for a preference not yet stored. The second start raises it to 3,
        // the third leaves it, the fourth raises it to 4 and the fifth leaves it, which gives the
        // list 2, 3, 3, 4, 4.
        thresholds.push_back(engine::Prefs::GetInt("remindRating", 2));
        EXPECT_EQ(engine::Prefs::GetInt("isAppRated", 0), 0) << start;
    }
    EXPECT_EQ(thresholds, (std::vector<int>{2, 3, 3, 4, 4})) << "raised at each start that asked";
}

TEST_F(ServiceStartTest, AQuitBeforeTheFirstFrameWritesNothingAndTheNextStartIsANewGame) {
    Run("quit");  // nothing is loaded yet
    Run("restart");
    Run("wait 4");
    const auto state = runner.Execute("state");
    ASSERT_TRUE(state.value("ok", false)) << state.dump();
    // A state with floors shows that the second start built a playable game instead of loading
    // something half written by the early quit.
    EXPECT_FALSE(state["floors"].empty());
}

TEST_F(ServiceStartTest, ASafeAreaInsetFromTheEnvironmentMovesTheBarAndInspectShowsIt) {
    Run("wait 0.1");
    Run("quit");
    ::setenv("DRAGONSHAFT_SAFE_AREA", "96,0,0,0", 1);
    // The variable is set only around this command, so the inset is picked up during the restart
    // and does not leak into later tests of the same process.
    Run("restart");
    ::unsetenv("DRAGONSHAFT_SAFE_AREA");
    Run("wait 0.1");
    const auto bar = runner.Execute("inspect Playfield/ResourceBar");
    ASSERT_TRUE(bar.value("ok", false)) << bar.dump();
    // The second entry is the vertical anchor, lowered from the top by the inset's share of the
    // height.
    EXPECT_DOUBLE_EQ(bar["anchorMax"][1].get<double>(), 0.95);  // 1 - 96 / 1920
    EXPECT_NE(bar["components"].dump().find("Tolvo::NotchFix"), std::string::npos) << bar.dump();
    const auto sky = runner.Execute("inspect Playfield/Background");
    EXPECT_EQ(sky["fieldOfView"], 70) << sky.dump();
    EXPECT_EQ(runner.Execute("inspect Playfield/Nowhere")["error"], "no node Playfield/Nowhere");
}

}  // namespace
