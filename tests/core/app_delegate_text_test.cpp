/*
 * Checks AppDelegate's static helpers for shortening numbers, rewriting price lists, splitting
 * text and handling dates. Most tests run a table of inputs against exact results, with the input
 * in the failure message. The helpers are called without any set-up, so the tests can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/app_delegate.h"

namespace {

// The unit changes at 10000, 10 million and 10 billion, and the rest is cut, not rounded: 15500
// gives 15K and 9999999 gives 9999K. Negative values are written out in full.
TEST(AppDelegateText, GetStringFromValueShortensByThousands) {
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},           {9999, "9999"},          {10000, "10K"},          {15500, "15K"},
        {9999999, "9999K"}, {10000000, "10M"},       {12345678, "12M"},       {9999999999, "9999M"},
        {10000000000, "10B"}, {25000000000, "25B"},  {-5000, "-5000"},        {-50000000, "-50000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(AppDelegate::GetStringFromValue(c.value), c.text) << c.value;
}

// Entries are "kind,amount". Kind 1 becomes "3,bucks", whatever its amount, and entries that then
// amount to zero are dropped. So "1,500;4,2;2,0" with 30 gives "3,30;4,2", while "1,500" with 0
// gives nothing.
TEST(AppDelegateText, GetBucksOnlyPriceTurnsCoinsIntoBucks) {
    const struct {
        const char* price;
        int bucks;
        const char* expected;
    } cases[] = {
        {"1,500;4,2;2,0", 30, "3,30;4,2"},
        {"1,500", 0, ""},
        {"2,10;1,5", 7, "2,10;3,7"},
        {"3,15", 20, "3,15"},
        {"1,0;3,15", 20, "3,20;3,15"},
        {"3,0", 20, ""},
        {"", 20, ""},
        {"7;1,5,9;4,3;;", 20, "4,3"},  // entries of other than two fields are dropped
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppDelegate::GetBucksOnlyPrice(c.price, c.bucks), c.expected) << c.price;
    }
    EXPECT_THROW(AppDelegate::GetBucksOnlyPrice("1,abc", 20), std::invalid_argument);
    // An amount too large for the number type is reported as invalid_argument too, not as
    // out_of_range.
    EXPECT_THROW(AppDelegate::GetBucksOnlyPrice("3,99999999999", 20), std::invalid_argument);
}

TEST(AppDelegateText, SplittingHelpers) {
    using V = std::vector<std::string>;
    EXPECT_EQ(AppDelegate::ComponentsSeparatedByString("a;;b;", ";"), (V{"a", "b"}));
    EXPECT_EQ(AppDelegate::ComponentsSeparatedByString("1--2----3", "--"), (V{"1", "2", "3"}));
    EXPECT_EQ(AppDelegate::ComponentsSeparatedByString("", ";"), V{});
    // An empty separator returns the whole text as one piece.
    EXPECT_EQ(AppDelegate::ComponentsSeparatedByString("abc", ""), V{"abc"});

    // Only the first run of digits counts, returned as text with its leading zeros; "-1" means
    // there is none.
    EXPECT_EQ(AppDelegate::SplitNumerAfterString("player42x7"), "42");
    EXPECT_EQ(AppDelegate::SplitNumerAfterString("007bond"), "007");
    EXPECT_EQ(AppDelegate::SplitNumerAfterString("abc"), "-1");
    EXPECT_EQ(AppDelegate::SplitNumerAfterString(""), "-1");
}

TEST(AppDelegateTime, DayDifferenceCountsLeapDays) {
    const struct {
        Date from, to;
        int days;
    } cases[] = {
        {{28, 2, 2024}, {1, 3, 2024}, 2},
        {{28, 2, 2023}, {1, 3, 2023}, 1},
        {{31, 12, 2023}, {1, 1, 2024}, 1},
        {{1, 1, 2000}, {1, 1, 2001}, 366},  // 2000 is a leap year
        {{1, 1, 1900}, {1, 1, 1901}, 365},  // 1900 is not
        {{1, 3, 2024}, {28, 2, 2024}, -2},
        {{5, 6, 2025}, {5, 6, 2025}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppDelegate::GetNumberOfDaysDifference(c.from, c.to), c.days)
            << c.from.d << "." << c.from.m << "." << c.from.y;
    }
    // Before March the current year's leap day has not happened yet, so 2023 is counted: 505 - 20
    // + 5 = 490. From March it is 2024, giving 491.
    EXPECT_EQ(AppDelegate::GetCountLeapYears({1, 2, 2024}), 2023 / 4 - 2023 / 100 + 2023 / 400);
    EXPECT_EQ(AppDelegate::GetCountLeapYears({1, 3, 2024}), 2024 / 4 - 2024 / 100 + 2024 / 400);
}

TEST(AppDelegateTime, UnixTimestampConversionsRoundTrip) {
    const engine::LocalDateTime leapDay{2024, 2, 29, 13, 45, 7};
    const std::int32_t seconds = AppDelegate::GetUnixTimstamp(leapDay);
    EXPECT_EQ(seconds, 1709214307);
    EXPECT_EQ(AppDelegate::ConvertFromUnixTimestamp(seconds), leapDay);
    EXPECT_EQ(AppDelegate::ConvertFromUnixTimestamp(seconds + 0.75), leapDay) << "fractions are dropped";
    EXPECT_EQ(AppDelegate::GetUnixTimstamp(engine::LocalDateTime{}), 0);
}

}  // namespace
