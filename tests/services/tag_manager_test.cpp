/*
 * Checks how TagManager turns remote text values into numbers, lists and switches, and when it
 * answers with built-in defaults instead. Before analytics has started the built-in values answer;
 * after the dependency check the registered defaults do; after a successful fetch the server's
 * values do. A value that does not parse or lies outside its key's range falls back for that key.
 * Tests set serverValues first and then start analytics, since a later change is not seen until
 * another start fetches it.
 */
#include "services/tag_manager.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "service_env.h"

namespace {

using Tolvo::TagManager;
using List = std::vector<std::int32_t>;

TEST(TagManager, AnswersBuiltInDefaultsWhileTheServiceIsNotStarted) {
    servicetest::ServiceEnv env;
    // These differ from the built-in answers, so a value that slipped through before the start
    // would show up below.
    env.analytics.serverValues = {{"adSearchOrder2", "501"}, {"BannerStatus", "1"}};
    Tolvo::FirebaseManager::GetInstance().Init();  // the dependency check has not answered
    EXPECT_TRUE(TagManager::Unsafe());
    EXPECT_EQ(TagManager::GetAdSequence(), List{701});
    EXPECT_EQ(TagManager::adOrderList, List{701});
    EXPECT_FALSE(TagManager::IsBannerActivated());
    EXPECT_TRUE(TagManager::IsTenjinEnabled());
    EXPECT_EQ(TagManager::GetIDFAPromptMessage(), TagManager::VALUE_IDFA_MESSSAGE);
    EXPECT_EQ(TagManager::GetIDFAPromptShowLevels(), (List{2, 7}));
    EXPECT_EQ(TagManager::GetIDFAPromptType(), 0);
    EXPECT_EQ(TagManager::GetInitialCVThresholdForImpression(), 20);
    EXPECT_EQ(TagManager::GetCVStepForImpression(), 5);
    EXPECT_EQ(TagManager::GetInitialCVThresholdForPurchase(), 25);
    EXPECT_EQ(TagManager::GetCVStepForPurchase(), 5);
    EXPECT_EQ(TagManager::GetConversionValueLifetime(), 24);
}

// The two Deliver calls are kept apart to look at the state between them: the service has started,
// but the server's order 701,501 is not yet active, so the reads still give the default 701.
TEST(TagManager, RegisteredDefaultsReadLikeTheBuiltInOnesUntilAFetchIsActivated) {
    servicetest::ServiceEnv env;
    env.analytics.serverValues = {{"adSearchOrder2", "701,501"}};
    Tolvo::FirebaseManager::GetInstance().Init();
    env.analytics.Deliver();  // started; the fetch is still on its way
    ASSERT_FALSE(TagManager::Unsafe());
    EXPECT_EQ(TagManager::GetAdSequence(), List{701});
    EXPECT_EQ(TagManager::GetIDFAPromptShowLevels(), (List{2, 7}));
    EXPECT_TRUE(TagManager::IsTenjinEnabled());
    EXPECT_EQ(TagManager::GetConversionValueLifetime(), 24);
    env.analytics.Deliver();
    EXPECT_EQ(TagManager::GetAdSequence(), (List{701, 501}));
}

// Each key has its own conversion: the order and the prompt levels become lists, the message stays
// text, and the lifetime accepts spaces around the number, so " 48 " reads as 48.
TEST(TagManager, FetchedValuesAreConvertedPerKey) {
    servicetest::ServiceEnv env;
    env.analytics.serverValues = {
        {"adSearchOrder2", "701,501"},
        {"BannerStatus", "2"},
        {"EnableTenjin", "0"},
        {"IDFAMsg", "Allow?"},
        {"IDFAPromptlevels", "3,9,12"},
        {"IDFAPopupType", "1"},
        {"InitialCVThresholdForImpression", "10"},
        {"CVStepForImpression", "2"},
        {"InitialCVThresholdForPurchase", "30"},
        {"CVStepForPurchase", "4"},
        {"ConversionValueLifetimeInHour", " 48 "},
    };
    env.StartAnalytics();
    EXPECT_EQ(TagManager::GetAdSequence(), (List{701, 501}));
    EXPECT_EQ(TagManager::adOrderList.size(), 2u);
    EXPECT_FALSE(TagManager::IsBannerActivated());  // only 1 turns it on
    EXPECT_FALSE(TagManager::IsTenjinEnabled());
    EXPECT_EQ(TagManager::GetIDFAPromptMessage(), "Allow?");
    EXPECT_EQ(TagManager::GetIDFAPromptShowLevels(), (List{3, 9, 12}));
    EXPECT_EQ(TagManager::GetIDFAPromptType(), 1);
    EXPECT_EQ(TagManager::GetInitialCVThresholdForImpression(), 10);
    EXPECT_EQ(TagManager::GetCVStepForImpression(), 2);
    EXPECT_EQ(TagManager::GetInitialCVThresholdForPurchase(), 30);
    EXPECT_EQ(TagManager::GetCVStepForPurchase(), 4);
    EXPECT_EQ(TagManager::GetConversionValueLifetime(), 48);

    // The other server values stay as they are; the new start is what fetches and activates the
    // changed one.
    env.analytics.serverValues["BannerStatus"] = "1";
    env.StartAnalytics();
    EXPECT_TRUE(TagManager::IsBannerActivated());
}

// The whole text has to be a decimal number that fits in 32 bits. "12x" is not read as 12, "1.5"
// is not cut to 1, which would turn the banner on, and 2147483648 is one above the largest value.
TEST(TagManager, ValuesThatDoNotParseFallBackToTheKeysDefault) {
    for (const char* text : {"", "   ", "abc", "12x", "1.5", "2147483648", "0x10", "--1"}) {
        servicetest::ServiceEnv env;
        env.analytics.serverValues = {
            {"ConversionValueLifetimeInHour", text}, {"BannerStatus", text}, {"InitialCVThresholdForImpression", text}};
        env.StartAnalytics();
        EXPECT_EQ(TagManager::GetConversionValueLifetime(), 24) << '"' << text << '"';
        EXPECT_FALSE(TagManager::IsBannerActivated()) << '"' << text << '"';
        EXPECT_EQ(TagManager::GetInitialCVThresholdForImpression(), 20) << '"' << text << '"';
    }
}

TEST(TagManager, ValuesOutsideTheirKeysRangeFallBackWithOneLineNamingTheKey) {
    using Read = std::int32_t (*)();
    struct Case {
        const char* key;
        const char* text;
        Read read;
        std::int32_t expected;
        bool rejected;
    };
    // The rows probe both sides of the limits. An impression threshold of 63 passes and 64 does
    // not; an impression step must be at least 1, while a purchase step may be 0. A rejected value
    // is replaced by the key's default and not moved to the nearest limit: 64 gives 20, not 63.
    const Case cases[] = {
        {"ConversionValueLifetimeInHour", "300000000", TagManager::GetConversionValueLifetime, 24, true},
        {"ConversionValueLifetimeInHour", "-1", TagManager::GetConversionValueLifetime, 24, true},
        {"ConversionValueLifetimeInHour", "8760", TagManager::GetConversionValueLifetime, 8760, false},
        {"ConversionValueLifetimeInHour", "0", TagManager::GetConversionValueLifetime, 0, false},
        {"InitialCVThresholdForImpression", "2147483647", TagManager::GetInitialCVThresholdForImpression, 20, true},
        {"InitialCVThresholdForImpression", "63", TagManager::GetInitialCVThresholdForImpression, 63, false},
        {"InitialCVThresholdForImpression", "64", TagManager::GetInitialCVThresholdForImpression, 20, true},
        {"CVStepForImpression", "0", TagManager::GetCVStepForImpression, 5, true},
        {"CVStepForImpression", "2147483647", TagManager::GetCVStepForImpression, 5, true},
        {"CVStepForImpression", "1", TagManager::GetCVStepForImpression, 1, false},
        {"InitialCVThresholdForPurchase", "-1", TagManager::GetInitialCVThresholdForPurchase, 25, true},
        {"CVStepForPurchase", "-4", TagManager::GetCVStepForPurchase, 5, true},
        {"CVStepForPurchase", "0", TagManager::GetCVStepForPurchase, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        servicetest::ServiceEnv env;
        env.analytics.serverValues = {{c.key, c.text}};
        env.StartAnalytics();
        // Capturing begins after the start, so the lines counted come from the reads.
        engine::LogCapture log;
        EXPECT_EQ(c.read(), c.expected);
        // The second read must give the same answer without writing the line again.
        EXPECT_EQ(c.read(), c.expected);
        std::size_t lines = 0;
        // Adds 1 for each line that names the key; the space after the key keeps a longer key with
        // the same beginning from matching.
        for (const auto& line : log.Lines()) lines += line.find(std::string("remote ") + c.key + " ") != line.npos;
        EXPECT_EQ(lines, c.rejected ? 1u : 0u) << "one line for the key, however often it is read";
    }
}

TEST(TagManager, AnAdSearchOrderLongerThanSixteenFallsBack) {
    std::string sixteen = "701";
    // Adds fifteen entries to the first one, giving exactly the allowed sixteen.
    for (int i = 1; i < 16; ++i) sixteen += ",501";
    servicetest::ServiceEnv env;
    env.analytics.serverValues = {{"adSearchOrder2", sixteen}};
    env.StartAnalytics();
    EXPECT_EQ(TagManager::GetAdSequence().size(), 16u);
    // The seventeenth entry makes the whole order invalid: it falls back to the single default
    // entry and is not cut down to sixteen.
    env.analytics.serverValues = {{"adSearchOrder2", sixteen + ",501"}};
    env.StartAnalytics();
    engine::LogCapture log;
    EXPECT_EQ(TagManager::GetAdSequence(), List{701});
    EXPECT_TRUE(log.Contains("TagManager -> remote adSearchOrder2 has more than 16 entries"));
}

// The same fake normally fills both roles, so only its remote-configuration role is removed here.
// Analytics still starts and Unsafe is false, but no fetch is made and the built-in order answers.
TEST(TagManager, WithoutARemoteConfigurationServiceTheBuiltInValuesAnswer) {
    servicetest::ServiceEnv env;
    env.analytics.serverValues = {{"adSearchOrder2", "701,501"}};
    platform::RemoteConfigService::Use(nullptr);
    engine::LogCapture log;
    env.StartAnalytics();
    EXPECT_FALSE(TagManager::Unsafe());  // analytics itself started
    EXPECT_EQ(TagManager::GetAdSequence(), List{701});
    EXPECT_EQ(env.analytics.fetchCount, 0);
    EXPECT_TRUE(log.Contains("no remote-configuration service installed"));
}

// One bad piece rejects the whole list. The prompt levels make this visible: for "701,x" they give
// 2 and 7, whereas keeping the good piece would give 701. The ad order alone could not show it,
// since its default is also 701.
TEST(TagManager, ListsWithABadPieceFallBackAndTheAdOrderIsNeverEmpty) {
    for (const char* text : {"", ",", "701,", ",701", "701,,501", "701,x", "701;501", "99999999999"}) {
        servicetest::ServiceEnv env;
        env.analytics.serverValues = {{"adSearchOrder2", text}, {"IDFAPromptlevels", text}};
        env.StartAnalytics();
        EXPECT_EQ(TagManager::GetAdSequence(), List{701}) << '"' << text << '"';
        EXPECT_EQ(TagManager::GetIDFAPromptShowLevels(), (List{2, 7})) << '"' << text << '"';
    }
}

// Starting and fetching are separate outcomes: the dependency check succeeded, so Unsafe is false,
// but the faulted fetch leaves the server's order inactive.
TEST(TagManager, AFailedFetchKeepsTheDefaults) {
    servicetest::ServiceEnv env;
    env.analytics.serverValues = {{"adSearchOrder2", "701,501"}};
    env.analytics.fetchStatus = platform::FetchStatus::Faulted;
    env.StartAnalytics();
    EXPECT_FALSE(TagManager::Unsafe());
    EXPECT_EQ(TagManager::GetAdSequence(), List{701});
}

}  // namespace
