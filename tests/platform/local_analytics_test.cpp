/*
 * Checks the local analytics service: events are appended to a file as JSON lines, and the
 * dependency check answers through a callback on a later frame. The file outlives the service
 * object, while the list in memory covers one object only. The callback needs a world that exists
 * when the check is called and a service that is still alive when the world ticks; otherwise it is
 * dropped.
 */
#include "platform/local_analytics.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../engine/temp_folder.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/world.h"

namespace {

namespace fs = std::filesystem;
using platform::DependencyStatus;

// Parsing throws on a line that is not valid JSON, so a half-written or blank line fails the test
// instead of being skipped.
std::vector<nlohmann::json> Lines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(LocalAnalytics, AppendsOneJsonLinePerEvent) {
    enginetest::TempFolder temp;
    engine::VirtualDeviceClock clock(1700000000.5);
    // The clock is replaced globally by a pointer to a local object. It is put back before the
    // first assertion that can leave the test early, so no later code reads a destroyed clock.
    engine::DeviceClock::Use(&clock);
    {
        // The inner scope ends this first run, and the next object opens the same folder and must
        // add to the file, not replace it.
        platform::LocalAnalytics earlier(temp.Path(), DependencyStatus::Available);
        earlier.LogEvent("app_open", nlohmann::json::object());
    }
    platform::LocalAnalytics analytics(temp.Path(), DependencyStatus::Available);
    // The jump moves the time from 1700000000.5 to 1700000002.5, so the two stored times tell the
    // events apart.
    clock.Jump(2);
    analytics.LogEvent("conversion_value_updated", {{"Conversion_Value", 3}});
    // Once collection is off, an event must reach neither the file nor the list: the counts below
    // stay at two and one.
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
    // An answer given inside the call would already be in the list here.
    EXPECT_TRUE(answers.empty());
    world.Tick(0.02);
    EXPECT_EQ(answers, std::vector<DependencyStatus>{DependencyStatus::UnavailableUpdating});
}

TEST(LocalAnalytics, WithoutARunningGameTheAnswerIsDroppedNeverGivenInsideTheCall) {
    enginetest::TempFolder temp;
    platform::LocalAnalytics analytics(temp.Path(), DependencyStatus::Available);
    engine::LogCapture log;
    int answers = 0;
    analytics.CheckAndFixDependencies([&](DependencyStatus) { ++answers; });
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(log.Contains("Error: Services: no running game to answer on"));
    // A world created after the check must not deliver the old answer, so the tick is given its
    // chance and the count stays at zero.
    engine::World world;
    world.Tick(0.02);
    EXPECT_EQ(answers, 0);  // not held over for a later game either
}

TEST(LocalAnalytics, AnswerToAServiceThatIsGoneIsDropped) {
    enginetest::TempFolder temp;
    engine::World world;
    int answers = 0;
    {
        platform::LocalAnalytics analytics(temp.Path(), DependencyStatus::Available);
        // The answer is still pending when the scope ends and the service is destroyed; the world
        // lives on and ticks without calling back.
        analytics.CheckAndFixDependencies([&](DependencyStatus) { ++answers; });
    }
    world.Tick(0.02);
    EXPECT_EQ(answers, 0);
}

}  // namespace
