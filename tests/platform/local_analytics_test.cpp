/*
 * Checks the local analytics service on two sides: the event file it appends to, and the
 * dependency check that answers through a callback. Events are written as one JSON object per line
 * in a temporary folder, and the tests parse that file back to compare it with what was logged.
 * Timestamps come from a replaceable device clock, while callbacks wait for a tick of a running
 * world, so both can be driven by hand.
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

// A file that can't be opened gives an empty list. A line that isn't complete JSON makes the
// parser throw, so a torn or half-written event fails the test.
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
    // Events logged after collection is switched off reach neither the file nor the in-memory
    // list, as both counts below show.
    analytics.SetAnalyticsCollectionEnabled(false);
    analytics.LogEvent("ignored", nlohmann::json::object());
    // The clock is a local variable, so the global pointer to it is reset before it goes out of
    // scope.
    engine::DeviceClock::Use(nullptr);

    // Read while the service is still alive, so an event must be in the file by the time LogEvent
    // returns.
    const auto lines = Lines(analytics.EventFile());
    ASSERT_EQ(lines.size(), 2u);  // appended across runs
    EXPECT_EQ(lines[0],
              (nlohmann::json{{"name", "app_open"}, {"parameters", nlohmann::json::object()}, {"time", 1700000000.5}}));
    EXPECT_EQ(lines[1]["parameters"], (nlohmann::json{{"Conversion_Value", 3}}));
    EXPECT_DOUBLE_EQ(lines[1]["time"].get<double>(), 1700000002.5);
    ASSERT_EQ(analytics.Events().size(), 1u);  // what this run sent
    EXPECT_EQ(analytics.EventsJson()[0], lines[1]);
}

// Appended to for as long as the game is played, the file keeps within its limit: full, it
// moves to .1 (and .1 to .2, the oldest dropped) and a new one begins.
TEST(LocalAnalytics, TheFileIsRotatedAtItsLimit) {
    enginetest::TempFolder temp;
    const std::uintmax_t limit = 400;
    {
        platform::LocalAnalytics analytics(temp.Path(), DependencyStatus::Available, limit);
        for (int n = 0; n < 40; ++n) analytics.LogEvent("tap", {{"n", n}});
    }
    // A second instance takes over the files of the first, so the limit has to hold for a file
    // that an earlier run began.
    platform::LocalAnalytics next(temp.Path(), DependencyStatus::Available, limit);
    next.LogEvent("tap", {{"n", 40}});
    const fs::path file = next.EventFile();
    const fs::path older = file.string() + ".1", oldest = file.string() + ".2";
    for (const fs::path& kept : {file, older, oldest}) {
        // Asserted first because file_size throws on a missing file.
        ASSERT_TRUE(fs::exists(kept)) << kept;
        EXPECT_LE(fs::file_size(kept), limit) << kept;
    }
    EXPECT_FALSE(fs::exists(file.string() + ".3"));
    // Whole events, the newest last, continuing from the file before.
    const auto lines = Lines(file), before = Lines(older);
    ASSERT_FALSE(lines.empty());
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(lines.back()["parameters"]["n"], 40);
    // No event may be lost at the switch: if the older file ends with n = 35, the current one must
    // begin with 36.
    EXPECT_EQ(before.back()["parameters"]["n"].get<int>() + 1, lines.front()["parameters"]["n"].get<int>());
}

TEST(LocalAnalytics, AnswersOnTheNextFrame) {
    enginetest::TempFolder temp;
    engine::World world;
    // A status other than Available, so an answer that ignored the constructor's value would be
    // noticed.
    platform::LocalAnalytics analytics(temp.Path(), DependencyStatus::UnavailableUpdating);
    std::vector<DependencyStatus> answers;
    analytics.CheckAndFixDependencies([&](DependencyStatus s) { answers.push_back(s); });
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
    // A world created after the request must not receive it: the answer was dropped when the call
    // found no game.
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
        analytics.CheckAndFixDependencies([&](DependencyStatus) { ++answers; });
    }
    // The world outlives the service, so the tick runs with the request's owner already destroyed;
    // the callback must not fire.
    world.Tick(0.02);
    EXPECT_EQ(answers, 0);
}

}  // namespace
