/*
 * Checks the key strings, the random draw of bot names and the per-map coin multiplier that
 * Constants provides as static functions. The draw is compared with the source list itself, so its
 * full-length and too-long cases hold only while that list has 21 entries.
 */
#include "core/constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/random.h"

namespace {

TEST(ConstantsTest, BuiltKeys) {
    EXPECT_EQ(Constants::GetMapIndexKey(0), "PlayCount0");
    EXPECT_EQ(Constants::GetMapIndexKey(-1), "PlayCount-1");
    EXPECT_EQ(Constants::GetMapIndexKey(12), "PlayCount12");
    EXPECT_EQ(Constants::GetAdViewCountTag(2808), "2808AdViewCount");
}

TEST(ConstantsTest, BotNameListDrawsDistinctNames) {
    // Makes the shared generator's draw repeatable. The checks below sort or use sets, so they
    // depend on no particular order.
    engine::Random::Shared().Seed(7);
    const auto all = Constants::GetBotNameList(21);
    ASSERT_EQ(all.size(), 21u);
    auto sortedAll = all;
    auto sortedSource = Constants::BotName;
    std::sort(sortedAll.begin(), sortedAll.end());
    std::sort(sortedSource.begin(), sortedSource.end());
    EXPECT_EQ(sortedAll, sortedSource);

    const auto five = Constants::GetBotNameList(5);
    EXPECT_EQ(std::set<std::string>(five.begin(), five.end()).size(), 5u);
    const auto one = Constants::GetBotNameList(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NE(std::find(Constants::BotName.begin(), Constants::BotName.end(), one[0]), Constants::BotName.end());
}

TEST(ConstantsTest, BotNameListRejectsImpossibleLengths) {
    for (int length : {0, -3, 22}) {
        EXPECT_THROW(Constants::GetBotNameList(length), std::out_of_range) << length;
    }
}

TEST(ConstantsTest, CoinLevelMultiplierScalesByMap) {
    // The factor is the map index plus one: 7 x 3 = 21 on map 2. Doubling the largest int gives
    // 4294967294, which reads as -2 in 32 bits.
    EXPECT_EQ(Constants::CoinLevelMultiplier(7, 0), 7);
    EXPECT_EQ(Constants::CoinLevelMultiplier(7, 2), 21);
    EXPECT_EQ(Constants::CoinLevelMultiplier(2147483647, 1), -2);  // wraps, no undefined overflow
}

}  // namespace
