// The two records read from a text alone: a farm's factors and a battle reward.
#include <gtest/gtest.h>

#include "legacy/food_data_factor.h"
#include "legacy/legacy_data_error.h"
#include "legacy/rpg_reward_data.h"

namespace {

// The text holds percentages parted by underscores, and each is divided by 100: "50_150_200_80"
// gives 0.5, 1.5, 2 and 0.8. One bad piece resets all four factors, so the valid 10, 30 and 40 of
// "10_x_30_40" are dropped too.
TEST(FoodDataFactorTest, FourPercentagesOrEveryFactorOne) {
    const struct {
        const char* text;
        float time, food, price, exp;
    } cases[] = {
        {"100_100_100_100", 1, 1, 1, 1},
        {"50_150_200_80", 0.5f, 1.5f, 2, 0.8f},
        {"12.5_0_100_100", 0.125f, 0, 1, 1},
        // The shapes the rule defaults: another count, nothing at all.
        {"1", 1, 1, 1, 1},
        {"10_20_30", 1, 1, 1, 1},
        {"10_20_30_40_50", 1, 1, 1, 1},
        {"", 1, 1, 1, 1},
        // Pieces that are no percentage default the same way, never half-read.
        {"10_x_30_40", 1, 1, 1, 1},
        {"nan_100_100_100", 1, 1, 1, 1},
        {"inf_100_100_100", 1, 1, 1, 1},
        {"1e3_100_100_100", 1, 1, 1, 1},
        {"-50_100_100_100", 1, 1, 1, 1},
        {"1.2.3_100_100_100", 1, 1, 1, 1},
        {"50_100_100_1000000000000000000000000000000000000000000000", 1, 1, 1, 1},  // beyond a float
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const FoodDataFactor factor = FoodDataFactor::Create(c.text);
        EXPECT_FLOAT_EQ(factor.timeFactor, c.time);
        EXPECT_FLOAT_EQ(factor.foodFactor, c.food);
        EXPECT_FLOAT_EQ(factor.priceFactor, c.price);
        EXPECT_FLOAT_EQ(factor.expFactor, c.exp);
    }
}

// Semicolons part the pieces and a comma parts type from value. A type named twice overwrites
// instead of adding, so "2,5;2,8" leaves 8 foods, not 13. Blanks and a trailing semicolon are
// accepted.
TEST(RPGRewardDataTest, EachTypeSetsItsValue) {
    const struct {
        const char* text;
        int coins, foods, bucks, xp;
    } cases[] = {
        {"1,100;2,5;3,2;-1,40", 100, 5, 2, 40},
        {"7,9", 9, 0, 0, 0},  // any other type is coins
        {"2,5;2,8", 0, 8, 0, 0},
        {"", 0, 0, 0, 0},
        {" 3 , 4 ;", 0, 0, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto reward = RPGRewardData::Create(c.text);
        EXPECT_EQ(reward->coinsValue, c.coins);
        EXPECT_EQ(reward->foodsValue, c.foods);
        EXPECT_EQ(reward->bucksValue, c.bucks);
        EXPECT_EQ(reward->xpValue, c.xp);
    }
    // The raw pairs keep the order of the text and its repeated types, so type 3 stays in the list
    // twice.
    EXPECT_EQ(RPGRewardData::ResourceReward("3,2;1,100;3,1"),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 2}, {1, 100}, {3, 1}}));
}

// A reward has no default to fall back on: one bad piece fails the whole text, even after a good
// one as in "1,100;2". The last text has the right shape, but 99999999999 does not fit a 32-bit
// integer.
TEST(RPGRewardDataTest, APieceThatIsNotTwoNumbersIsAnError) {
    for (const char* text : {"2", "1,100;2", "2,x", "1,2,3", "x,5", "1,99999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(RPGRewardData::Create(text), LegacyDataError);
    }
}

}  // namespace
