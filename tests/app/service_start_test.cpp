#include <gtest/gtest.h>

#include <algorithm>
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
        std::ifstream in(dataDir / "analytics.jsonl");
        std::vector<std::string> names;
        for (std::string line; std::getline(in, line);) {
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
    std::vector<std::string> watched = opened;
    watched.insert(watched.end(), {placement + "OnlineAdComplete", "gae_Rewadwatchcompleted"});
    const Case cases[] = {{"ad finish", true, watched}, {"ad skip", false, opened}};

    Run("wait 4");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Run(c.script);
        for (int i = 0;
             i < 20 && !(Tolvo::VideoAdsManager::Instance && Tolvo::VideoAdsManager::Instance->IsVideoAdsAvailable());
             ++i)
            Run("wait 0.5");
        ASSERT_TRUE(Tolvo::VideoAdsManager::Instance && Tolvo::VideoAdsManager::Instance->IsVideoAdsAvailable());

        const std::size_t before = FileEvents().size();
        std::vector<bool> answers;
        Tolvo::AdViewer::Instance().ShowVideoAdOrCrossPromo([&answers](bool done) { answers.push_back(done); },
                                                            placement);
        EXPECT_TRUE(answers.empty()) << "the ad network answers after the request has returned";
        Run("wait 1");
        EXPECT_EQ(answers, std::vector<bool>{c.rewarded});
        Run("wait 5");
        EXPECT_EQ(answers.size(), 1u) << "no late second answer";

        const auto names = FileEvents();
        std::vector<std::string> ofTheRequest;
        for (std::size_t i = before; i < names.size(); ++i)
            if (names[i].rfind(placement, 0) == 0 || names[i].rfind("gae_Rewad", 0) == 0)
                ofTheRequest.push_back(names[i]);
        EXPECT_EQ(ofTheRequest, c.events);
    }
}

}  // namespace
