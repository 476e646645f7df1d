/*
 * Checks how FirebaseManager counts game starts, starts analytics and sends events, using a fake
 * service that answers when told to. Init counts the start at once and asks for the dependency
 * check; the first Deliver answers that check, which sends the start events and begins the fetch,
 * and the second Deliver completes the fetch. ServiceEnv's StartAnalytics runs this whole sequence
 * on a new manager. Preferences outlive the manager within one environment, so repeated starts
 * there act like later launches of the same installation.
 */
#include "services/firebase_manager.h"

#include <gtest/gtest.h>

#include "core/log.h"
#include "engine/log.h"
#include "service_env.h"

namespace {

using Tolvo::FirebaseManager;
using Names = std::vector<std::string>;

// On a first start the day difference is zero, so the retention event carries day 00 and both
// stamps take the clock's start, 1710072000, which still fits in an int.
TEST(FirebaseManager, FirstStartCountsAndSendsAppOpenAndRetentionDay00) {
    servicetest::ServiceEnv env;
    FirebaseManager::GetInstance().Init();
    EXPECT_EQ(engine::Prefs::GetInt("gameOpenCounter"), 1);
    EXPECT_TRUE(env.analytics.EventNames().empty());  // nothing before the check answers
    env.analytics.Deliver();
    const auto& fm = FirebaseManager::GetInstance();
    EXPECT_TRUE(fm.firebaseInitialized);
    EXPECT_EQ(fm.dependencyStatus, platform::DependencyStatus::Available);
    EXPECT_TRUE(env.analytics.collecting);
    EXPECT_DOUBLE_EQ(env.analytics.sessionTimeout, 1800);
    EXPECT_EQ(env.analytics.EventNames(), (Names{"app_open", "retentionDay00"}));
    EXPECT_EQ(env.analytics.fetchCount, 1);
    EXPECT_EQ(engine::Prefs::GetInt("firstOpenTimeStamp"), static_cast<int>(servicetest::kStart));
    EXPECT_EQ(engine::Prefs::GetInt("lastTimeRetentionTimeStamp"), static_cast<int>(servicetest::kStart));
}

// The counter is written before the check answers, so a failed check still leaves it at 1. The
// fetch and the first-open stamp depend on a successful check, so neither happens here.
TEST(FirebaseManager, UnavailableServicesLogTheStatusAndDropEventsButStillCount) {
    servicetest::ServiceEnv env;
    env.analytics.status = platform::DependencyStatus::UnavailableOther;
    Log::LOGGING_ENABLED = true;
    engine::LogCapture log;
    FirebaseManager::GetInstance().Init();
    env.analytics.Deliver();
    Log::LOGGING_ENABLED = false;
    auto& fm = FirebaseManager::GetInstance();
    EXPECT_EQ(engine::Prefs::GetInt("gameOpenCounter"), 1);
    EXPECT_FALSE(fm.firebaseInitialized);
    EXPECT_EQ(fm.dependencyStatus, platform::DependencyStatus::UnavailableOther);
    EXPECT_TRUE(log.Contains("FirebaseManager -> Could not resolve all Firebase dependencies: UnavailableOther"));
    fm.LogAnalyticsEvent("PGBoard_Open");
    EXPECT_TRUE(env.analytics.EventNames().empty());
    EXPECT_EQ(env.analytics.fetchCount, 0);
    EXPECT_FALSE(engine::Prefs::HasKey("firstOpenTimeStamp"));
}

// With no service installed, Init and the login call both have to return normally and report the
// gap. The fake belonging to env was uninstalled, so it must not have received a request either.
TEST(FirebaseManager, WithoutAnAnalyticsServiceTheStartIsCountedAndTheGapReported) {
    servicetest::ServiceEnv env;
    platform::AnalyticsService::Use(nullptr);
    engine::LogCapture log;
    auto& fm = FirebaseManager::GetInstance();
    fm.Init();
    fm.Analytics_Login();
    EXPECT_EQ(engine::Prefs::GetInt("gameOpenCounter"), 1);
    EXPECT_FALSE(fm.firebaseInitialized);
    EXPECT_TRUE(log.Contains("Error: FirebaseManager -> no analytics service installed"));
    EXPECT_TRUE(log.Contains("login dropped"));
    EXPECT_FALSE(env.analytics.HasPending());
}

// Each case makes a first start at midday, moves the clock and starts again. Days are counted by
// date and not by elapsed time: 12 hours is only half a day but crosses midnight, so it gives day
// 01. Numbers are padded to two digits, so 9 becomes "09", while 100 keeps its three.
TEST(FirebaseManager, RetentionEventCountsCalendarDaysSinceTheFirstStart) {
    struct Case {
        double later;          // seconds after the first start
        const char* expected;  // nullptr: no retention event
    };
    const Case cases[] = {
        {3 * 3600, nullptr},             // same calendar day
        {11 * 3600 + 59 * 60, nullptr},  // 23:59 of the same day
        {12 * 3600, "retentionDay01"},   // just past midnight
        {9 * servicetest::kDay, "retentionDay09"},
        {10 * servicetest::kDay, "retentionDay10"},
        {12 * servicetest::kDay, "retentionDay12"},
        {100 * servicetest::kDay, "retentionDay100"},
    };
    for (const auto& c : cases) {
        servicetest::ServiceEnv env;
        env.StartAnalytics();
        env.Clock().Jump(c.later);
        // Assigning in place clears the first start's events while the object keeps its address,
        // so the pointer the environment installed still leads to this fake.
        env.analytics = platform::FakeAnalytics{};
        env.StartAnalytics();
        const auto names = env.analytics.EventNames();
        const Names expected = c.expected ? Names{"app_open", c.expected} : Names{"app_open"};
        EXPECT_EQ(names, expected) << c.later;
        EXPECT_EQ(engine::Prefs::GetInt("gameOpenCounter"), 2);
        EXPECT_EQ(engine::Prefs::GetInt("firstOpenTimeStamp"), static_cast<int>(servicetest::kStart));
        // The stamp moves only when a retention event is sent. For the 12-hour case it becomes
        // 1710072000 + 43200 = 1710115200; for a same-day case it stays at 1710072000.
        const int lastStamp = static_cast<int>(servicetest::kStart + (c.expected ? c.later : 0));
        EXPECT_EQ(engine::Prefs::GetInt("lastTimeRetentionTimeStamp"), lastStamp) << c.later;
    }
}

// The third start is at 13:00 on day 1, a date that has already been reported, so it sends
// app_open alone. The stored stamp carries this across managers, since each StartAnalytics
// destroys the previous one.
TEST(FirebaseManager, RetentionIsSentOncePerDayAcrossSeveralStarts) {
    servicetest::ServiceEnv env;
    env.StartAnalytics();
    env.Clock().Jump(servicetest::kDay);
    env.StartAnalytics();
    env.Clock().Jump(3600);
    env.StartAnalytics();
    EXPECT_EQ(env.analytics.EventNames(),
              (Names{"app_open", "retentionDay00", "app_open", "retentionDay01", "app_open"}));
    EXPECT_EQ(engine::Prefs::GetInt("gameOpenCounter"), 3);
}

// Early events are lost and not queued: of the four events counted below, the first two are
// app_open and the retention event, and the others are the calls made after Deliver. The
// replacement covers every dot in the event name, the parameter key and the parameter value.
TEST(FirebaseManager, EventsAreDroppedBeforeStartAndDotsBecomeUnderscores) {
    servicetest::ServiceEnv env;
    auto& fm = FirebaseManager::GetInstance();
    fm.LogAnalyticsEvent("Early.Event");
    fm.LogAnalyticsEvent("Early", "p.q", "v.w");
    fm.Init();
    fm.LogAnalyticsEvent("StillEarly");  // the check has not answered yet
    env.analytics.Deliver();
    fm.LogAnalyticsEvent("Board.Open.x");
    fm.LogAnalyticsEvent("Ad.Open", "place.ment", "Boost.Panel");
    const auto& events = env.analytics.Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2].name, "Board_Open_x");
    EXPECT_TRUE(events[2].parameters.empty());
    EXPECT_EQ(events[3].name, "Ad_Open");
    EXPECT_EQ(events[3].parameters, (nlohmann::json{{"place_ment", "Boost_Panel"}}));
}

// Init is not called here, yet all of these events reach the service. Each level call sends two
// events, a general one with parameters and one with the level in its name, so two levels, the
// login and the conversion value make six. The level text "3.1" keeps its dot, unlike names passed
// through LogAnalyticsEvent.
TEST(FirebaseManager, LevelLoginAndConversionEventsGoOutUngatedAndUnchanged) {
    servicetest::ServiceEnv env;
    auto& fm = FirebaseManager::GetInstance();
    fm.Analytics_LevelFinished("3.1");
    fm.Analytics_LevelFailed("4");
    fm.Analytics_Login();
    fm.Analytics_ConversionValueUpdated(7);
    const auto& e = env.analytics.Events();
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].name, "level_end");
    EXPECT_EQ(e[0].parameters, (nlohmann::json{{"level_name", "3.1"}, {"success", "Success"}}));
    EXPECT_EQ(e[1].name, "level_finished_3.1");
    EXPECT_EQ(e[2].parameters, (nlohmann::json{{"level_name", "4"}, {"success", "Fail"}}));
    EXPECT_EQ(e[3].name, "level_failed_4");
    EXPECT_EQ(e[4].name, "login");
    EXPECT_EQ(e[5].name, "conversion_value_updated");
    EXPECT_EQ(e[5].parameters, (nlohmann::json{{"Conversion_Value", 7}}));
}

TEST(FirebaseManager, FetchCompletionCallsTheCallbackWhateverTheOutcome) {
    for (auto status :
         {platform::FetchStatus::Completed, platform::FetchStatus::Faulted, platform::FetchStatus::Cancelled}) {
        servicetest::ServiceEnv env;
        env.analytics.fetchStatus = status;
        int calls = 0;
        auto& fm = FirebaseManager::GetInstance();
        fm.FetchCompleteCallback = [&] { ++calls; };
        fm.Init();
        // The first Deliver answers the dependency check and starts the fetch; the second ends the
        // fetch with the chosen status. The callback has to be set before that point.
        env.analytics.Deliver();
        env.analytics.Deliver();
        EXPECT_EQ(calls, 1);
    }
}

}  // namespace
