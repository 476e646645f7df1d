/*
 * Follows the conversion score from stored start value through impressions and purchases to the
 * reported event, and the attribution connect through Init and pause. A test seeds preferences or
 * remote values, fetches the manager, makes its calls and reads the score, preferences and events
 * back. Stored values have to be in place before the manager is first fetched, because it takes
 * its score from them then. Time moves when a test moves the clock, so window edges are hit to the
 * second.
 */
#include "services/tenjin_manager.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "service_env.h"

namespace {

using Tolvo::TenjinManager;

struct TenjinEnv : servicetest::ServiceEnv {
    // The flag is static and outlives a test, so a value left by one test would otherwise carry
    // over into the next.
    TenjinEnv() { TenjinManager::initialized = false; }
    TenjinManager& Tenjin() { return TenjinManager::GetInstance(); }
    // Keeps the order of the events and skips other names, so comparing the whole vector also
    // proves that no further value was sent.
    std::vector<int> Reported() const {
        std::vector<int> values;
        for (const auto& e : analytics.Events())
            if (e.name == "conversion_value_updated") values.push_back(e.parameters["Conversion_Value"].get<int>());
        return values;
    }
};

TEST(TenjinManager, FirstRiseOpensTheWindowAndTheSecondIsReported) {
    TenjinEnv env;
    auto& t = env.Tenjin();
    t.IncrementConversionValueForImpression();
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("ConversionValue"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("IsInstallTracked"), 1);
    EXPECT_EQ(engine::Prefs::GetString("InstallDateTime"), std::to_string(TenjinManager::LocalTicks()));
    EXPECT_TRUE(env.Reported().empty());
    EXPECT_EQ(engine::Prefs::GetInt("LastSentConversionValue"), 0);
    t.IncrementConversionValueForImpression();
    EXPECT_EQ(env.Reported(), std::vector<int>{2});
    EXPECT_EQ(engine::Prefs::GetInt("LastSentConversionValue"), 2);
}

TEST(TenjinManager, InstallTicksCountFromYearOneInLocalTime) {
    TenjinEnv env;
    env.Clock().Set(0);
    EXPECT_EQ(TenjinManager::LocalTicks(), 621355968000000000ull);
    // 1.5 seconds with an offset of 3600 make 3601 whole seconds of 10,000,000 ticks each, plus
    // 5,000,000 ticks for the half, so fractions are kept.
    engine::VirtualDeviceClock local(1.5, 3600);
    engine::DeviceClock::Use(&local);
    EXPECT_EQ(TenjinManager::LocalTicks(), 621355968000000000ull + 3601ull * 10000000 + 5000000);
    // local is destroyed before env, so env's clock has to be back in use by then or the pointer
    // would dangle.
    engine::DeviceClock::Use(&env.Clock());
}

TEST(TenjinManager, ImpressionLadderHalvesTheStepPerBand) {
    struct Case {
        float from;
        float added;
    };
    // Defaults A = 20, B = 5.
    const Case cases[] = {
        {0, 1},
        {19.5f, 1},
        {20, 0.5f},
        {24.5f, 0.5f},
        {25, 0.25f},
        {30, 0.125f},
        {35, 0.0625f},
        {40, 0.03125f},
        {45, 0.015625f},
        {50, 0.0078125f},
        {55, 0.00390625f},
        {60, 0.001953125f},
        {62.5f, 0.001953125f},
    };
    // The step is 1 below A and halves with each band of width B from there. A band owns its lower
    // edge: 24.5 is in the first and adds 1/2, 25 is in the second and adds 1/4. The ninth starts
    // at 20 + 8 * 5 = 60 and adds 1/512. The start score comes from the preferences, hence a new
    // environment per case.
    for (const auto& c : cases) {
        TenjinEnv env;
        engine::Prefs::SetFloat("ConversionValue", c.from);
        auto& t = env.Tenjin();
        t.IncrementConversionValueForImpression();
        EXPECT_FLOAT_EQ(t.conversionValue, c.from + c.added) << c.from;
    }
}

TEST(TenjinManager, ScoreStopsAt63AndReports63InsideTheWindow) {
    TenjinEnv env;
    // One smallest step below 63, with 62 already sent and the window just opened, so a single
    // impression reaches the top and makes 63 new to report.
    engine::Prefs::SetFloat("ConversionValue", 63 - 0.001953125f);
    engine::Prefs::SetInt("LastSentConversionValue", 62);
    engine::Prefs::SetInt("IsInstallTracked", 1);
    engine::Prefs::SetString("InstallDateTime", std::to_string(TenjinManager::LocalTicks()));
    auto& t = env.Tenjin();
    t.IncrementConversionValueForImpression();
    EXPECT_FLOAT_EQ(t.conversionValue, 63);
    EXPECT_EQ(env.Reported(), std::vector<int>{63});
    t.IncrementConversionValueForImpression();
    t.IncrementConversionValueForPurchase(5);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("ConversionValue"), 63);
    EXPECT_EQ(env.Reported(), std::vector<int>{63});
}

TEST(TenjinManager, LadderBoundsFollowTheRemoteValues) {
    TenjinEnv env;
    env.analytics.serverValues = {{"InitialCVThresholdForImpression", "10"}, {"CVStepForImpression", "2"}};
    env.StartAnalytics();
    struct Case {
        float from;
        float added;
    };
    // With A = 10 and B = 2 the nine bands end at 10 + 9 * 2 = 28, from where nothing is added.
    // The score before the rise picks the step: 9.5 gets a full 1 although that carries it past
    // 10.
    for (const auto& c :
         {Case{9.5f, 1}, Case{10, 0.5f}, Case{12, 0.25f}, Case{27.5f, 0.001953125f}, Case{28, 0}, Case{40, 0}}) {
        auto& t = env.Tenjin();
        t.conversionValue = c.from;
        t.IncrementConversionValueForImpression();
        EXPECT_FLOAT_EQ(t.conversionValue, c.from + c.added) << c.from;
    }
}

TEST(TenjinManager, ReportingWindowClosesAfterTheConfiguredHours) {
    TenjinEnv env;
    auto& t = env.Tenjin();
    t.IncrementConversionValueForImpression();  // opens the window
    env.Clock().Jump(24 * 3600);
    t.IncrementConversionValueForImpression();  // exactly 24 h: still inside
    EXPECT_EQ(env.Reported(), std::vector<int>{2});
    env.Clock().Jump(1);
    t.IncrementConversionValueForImpression();
    t.IncrementConversionValueForImpression();
    EXPECT_EQ(env.Reported(), std::vector<int>{2});
    // The score counts on to 4 after the window has closed, while the last sent value stays at 2.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("ConversionValue"), 4);
    EXPECT_EQ(engine::Prefs::GetInt("LastSentConversionValue"), 2);
}

TEST(TenjinManager, PurchaseTiers) {
    struct Case {
        int amount;
        float added;
    };
    // 25, then 5 + 5 * (0.5/0.5 + ...) over the tiers 0.5, 1, 2, 4, 8, 16, 32.
    const Case cases[] = {{-1, 0}, {0, 0}, {1, 25}, {2, 36.25f}, {3, 40.625f}};
    for (const auto& c : cases) {
        TenjinEnv env;
        auto& t = env.Tenjin();
        t.IncrementConversionValueForPurchase(c.amount);
        EXPECT_FLOAT_EQ(t.conversionValue, c.added) << c.amount;
        // The fallback of -1 tells a stored 0 from a missing key: a purchase that adds nothing
        // still has to leave a score in the preferences.
        EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("ConversionValue", -1), c.added) << c.amount;
    }
}

TEST(TenjinManager, DamagedWindowStampSendsNothing) {
    TenjinEnv env;
    engine::Prefs::SetInt("IsInstallTracked", 1);
    engine::Prefs::SetString("InstallDateTime", "12ab");
    auto& t = env.Tenjin();
    EXPECT_NO_THROW(t.IncrementConversionValueForImpression());
    EXPECT_TRUE(env.Reported().empty());
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("ConversionValue"), 1);
}

TEST(TenjinManager, ConnectsWithTheSettingsKeyOnInitAndAgainWhenTheGameReturns) {
    const std::string key = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    TenjinEnv env;
    platform::Settings settings;
    settings.tenjinApiKey = key;
    platform::Settings::Use(settings);
    auto& t = env.Tenjin();
    t.OnApplicationPause(false);
    EXPECT_EQ(env.attribution.ConnectCount(), 0);
    t.Init();
    EXPECT_TRUE(env.attribution.LastKeyWas(key));
    t.OnApplicationPause(true);
    t.OnApplicationPause(false);
    EXPECT_EQ(env.attribution.ConnectCount(), 2);
    EXPECT_TRUE(env.attribution.LastKeyWas(key));
}

TEST(TenjinManager, WithoutAnAttributionServiceTheConnectIsReportedMissing) {
    TenjinEnv env;
    platform::AttributionService::Use(nullptr);
    engine::LogCapture log;
    env.Tenjin().Init();
    EXPECT_TRUE(log.Contains("Error: TenjinManager -> no attribution service installed"));
    EXPECT_EQ(env.attribution.ConnectCount(), 0);
}

TEST(TenjinManager, ExtremeRemoteValuesFallBackSoTheLadderAndTheWindowStaySound) {
    TenjinEnv env;
    // 300,000,000 hours are 1.08e19 ticks, more than a signed 64-bit number holds, and 2147483647
    // is the largest 32-bit int, so adding B to A would overflow it.
    env.analytics.serverValues = {{"ConversionValueLifetimeInHour", "300000000"},
                                  {"InitialCVThresholdForImpression", "2147483647"},
                                  {"CVStepForImpression", "2147483647"}};
    env.StartAnalytics();
    auto& t = env.Tenjin();
    t.IncrementConversionValueForImpression();  // opens the window
    env.Clock().Jump(3600);
    t.IncrementConversionValueForImpression();
    EXPECT_EQ(env.Reported(), std::vector<int>{2}) << "the built-in 24 hours, not an overflowed window";
    t.conversionValue = 21;
    t.IncrementConversionValueForImpression();
    EXPECT_FLOAT_EQ(t.conversionValue, 21.5f) << "the built-in ladder (20, 5)";
    env.Clock().Jump(24 * 3600);
    // Now 25 hours after the opening, 30 would be a new value but is not sent. The 21 in the list
    // is the whole part of 21.5.
    t.conversionValue = 30;
    t.IncrementConversionValueForImpression();
    EXPECT_EQ(env.Reported(), (std::vector<int>{2, 21})) << "the window closes after 24 hours";
}

TEST(TenjinManager, OneInstanceLoadsTheStoredScore) {
    TenjinEnv env;
    engine::Prefs::SetFloat("ConversionValue", 12.5f);
    auto& first = env.Tenjin();
    EXPECT_FLOAT_EQ(first.conversionValue, 12.5f);
    auto& extra = env.world->Root().AddChild("Second").AddComponent<TenjinManager>();
    EXPECT_EQ(TenjinManager::Instance, &first);
    EXPECT_TRUE(extra.GetNode().IsDestroyed());
    EXPECT_EQ(&env.Tenjin(), &first);
}

}  // namespace
