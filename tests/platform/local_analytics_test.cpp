#include "platform/local_analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../engine/temp_folder.h"
#include "engine/clock.h"
#include "engine/world.h"

namespace {

namespace fs = std::filesystem;
using platform::DependencyStatus;
using platform::FetchStatus;

std::vector<nlohmann::json> Lines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(LocalAnalytics, AppendsOneJsonLinePerEvent) {
    enginetest::TempFolder temp;
    engine::VirtualDeviceClock clock(1700000000.5);
    engine::DeviceClock::Use(&clock);
    {
        platform::LocalAnalytics earlier(temp.Path(), DependencyStatus::Available);
        earlier.LogEvent("app_open", nlohmann::json::object());
    }
    platform::LocalAnalytics analytics(temp.Path(), DependencyStatus::Available);
    clock.Jump(2);
    analytics.LogEvent("conversion_value_updated", {{"Conversion_Value", 3}});
    analytics.SetAnalyticsCollectionEnabled(false);
    analytics.LogEvent("ignored", nlohmann::json::object());
    engine::DeviceClock::Use(nullptr);

    const auto lines = Lines(analytics.EventFile());
    ASSERT_EQ(lines.size(), 2u);  // appended across runs
    EXPECT_EQ(lines[0],
              (nlohmann::json{{"name", "app_open"}, {"parameters", nlohmann::json::object()}, {"time", 1700000000.5}}));
    EXPECT_EQ(lines[1]["parameters"], (nlohmann::json{{"Conversion_Value", 3}}));
    EXPECT_DOUBLE_EQ(lines[1]["time"].get<double>(), 1700000002.5);
    ASSERT_EQ(analytics.Events().size(), 1u);  // what this run sent
    EXPECT_EQ(analytics.EventsJson()[0], lines[1]);
}

TEST(LocalAnalytics, AnswersOnTheNextFrame) {
    enginetest::TempFolder temp;
    engine::World world;
    platform::LocalAnalytics analytics(temp.Path(), DependencyStatus::UnavailableUpdating);
    std::vector<DependencyStatus> answers;
    analytics.CheckAndFixDependencies([&](DependencyStatus s) { answers.push_back(s); });
    EXPECT_TRUE(answers.empty());
    world.Tick(0.02);
    EXPECT_EQ(answers, std::vector<DependencyStatus>{DependencyStatus::UnavailableUpdating});
}

TEST(LocalAnalytics, FetchesTheDataFolderFileAndActivatesOnRequest) {
    struct Case {
        const char* file;  // nullptr: no file
        FetchStatus status;
        const char* order;  // the value read after activation
    };
    const Case cases[] = {
        {R"({"adSearchOrder2":"701,501","BannerStatus":1})", FetchStatus::Completed, "701,501"},
        {R"({"BannerStatus":1})", FetchStatus::Completed, "701"},
        {nullptr, FetchStatus::Faulted, "701"},
        {R"({"adSearchOrder2":"701,501")", FetchStatus::Faulted, "701"},
        {R"(["701"])", FetchStatus::Faulted, "701"},
        {R"({"adSearchOrder2":["701"]})", FetchStatus::Faulted, "701"},
    };
    for (const auto& c : cases) {
        enginetest::TempFolder temp;
        if (c.file) std::ofstream(temp.Path() / "remote_config.json") << c.file;
        engine::World world;
        platform::LocalAnalytics analytics(temp.Path(), DependencyStatus::Available);
        analytics.SetDefaults({{"adSearchOrder2", std::string("701")}, {"BannerStatus", 0}});
        std::vector<FetchStatus> answers;
        analytics.FetchAsync([&](FetchStatus s) { answers.push_back(s); });
        world.Tick(0.02);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], c.status) << (c.file ? c.file : "no file");
        EXPECT_EQ(analytics.GetValue("BannerStatus"), "0");  // nothing counts before activation
        analytics.Activate();
        EXPECT_EQ(analytics.GetValue("adSearchOrder2"), c.order) << (c.file ? c.file : "no file");
        EXPECT_EQ(analytics.GetValue("unknown"), "");
    }
}

TEST(LocalAnalytics, AnswerToAServiceThatIsGoneIsDropped) {
    enginetest::TempFolder temp;
    engine::World world;
    int answers = 0;
    {
        platform::LocalAnalytics analytics(temp.Path(), DependencyStatus::Available);
        analytics.CheckAndFixDependencies([&](DependencyStatus) { ++answers; });
    }
    world.Tick(0.02);
    EXPECT_EQ(answers, 0);
}

}  // namespace
