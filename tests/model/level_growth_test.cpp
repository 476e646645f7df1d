/*
 * Checks the two halves of level growth: the percentage a factor reaches at a level, and the
 * factor that belongs to a figure at a station. Percentages are pairs of digits and a power of
 * ten. Low levels are compared exactly and high ones by their logarithm, since they outgrow every
 * built-in number type.
 */
#include "core/level_growth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/tuning.h"

namespace {

struct LadderCase {
    float factor;
    // Whole percentages with the fraction dropped. Exactly, 1.3 squared would make 169 at level 3,
    // but in single precision it falls just short and is cut to 168.
    std::vector<std::int32_t> levelsOneToFive;
    std::int32_t levelTen;
    int pastInt32Level;  // the first level whose percentage no longer fits 32 bits
};

std::string Whole(std::int32_t percent) { return std::to_string(percent); }
// log10 of a big number, which a double could not hold past 1e308.
double Log10(const BigNumber& n) {
    const std::string& digits = n[0];
    // A double holds 15 decimal digits exactly. The digits left out only add their count: a number
    // of 20 digits is the logarithm of its first 15 plus 5.
    const std::size_t lead = std::min<std::size_t>(digits.size(), 15);
    return std::log10(std::stod(digits.substr(0, lead))) + double(digits.size() - lead) + std::stod(n[1]);
}

class PercentageLadder : public ::testing::TestWithParam<LadderCase> {};

TEST_P(PercentageLadder, CompoundsInSinglePrecisionThenGrowsOnPastThirtyTwoBits) {
    const LadderCase& c = GetParam();
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(LevelGrowth::Percentage(c.factor, level), (BigNumber{Whole(c.levelsOneToFive[level - 1]), "0"}))
            << "level " << level;
    }
    EXPECT_EQ(LevelGrowth::Percentage(c.factor, 10), (BigNumber{Whole(c.levelTen), "0"}));
    const BigNumber lastFit = LevelGrowth::Percentage(c.factor, c.pastInt32Level - 1);
    // With no power of ten the digits are the whole value and can be read as one integer below.
    EXPECT_EQ(lastFit[1], "0");
    // Parsed as 64 bits so that a value past the limit fails the comparison instead of the
    // parsing. The limit is 2 to the 31st.
    EXPECT_LT(std::stoll(lastFit[0]), 2147483648LL);
    // Every level on adds its factor, far past where a 32-bit percentage would stop.
    for (int level : {c.pastInt32Level, c.pastInt32Level + 1, c.pastInt32Level + 500, 5000}) {
        // One level multiplies by the factor, so the logarithms differ by that of the factor. The
        // first level tried compares across the 32-bit boundary and would show a jump there.
        const double step =
            Log10(LevelGrowth::Percentage(c.factor, level)) - Log10(LevelGrowth::Percentage(c.factor, level - 1));
        EXPECT_NEAR(step, std::log10(c.factor), 1e-6) << "level " << level;
    }
    // The highest level an int can hold must still give a larger number, without the level or the
    // power of ten overflowing.
    EXPECT_GT(Log10(LevelGrowth::Percentage(c.factor, std::numeric_limits<int>::max())),
              Log10(LevelGrowth::Percentage(c.factor, 5000)));
}

INSTANTIATE_TEST_SUITE_P(EveryFactor, PercentageLadder,
                         ::testing::Values(LadderCase{1.16f, {100, 116, 134, 156, 181}, 380, 115},
                                           LadderCase{1.2f, {100, 120, 144, 172, 207}, 515, 94},
                                           LadderCase{1.33f, {100, 133, 176, 235, 312}, 1302, 61},
                                           LadderCase{1.15f, {100, 115, 132, 152, 174}, 351, 122},
                                           LadderCase{1.3f, {100, 130, 168, 219, 285}, 1060, 66},
                                           LadderCase{1.1f, {100, 110, 121, 133, 146}, 235, 179}),
                         [](const ::testing::TestParamInfo<LadderCase>& info) {
                             // Adding a half before the cut keeps a product such as 115.99999 from
                             // being named 115.
                             return "Factor" + std::to_string(static_cast<int>(info.param.factor * 100 + 0.5f));
                         });

TEST(LevelGrowth, LevelsBelowOneAreTheBaseValue) {
    // The lowest int is included because subtracting one from it would overflow.
    for (int level : {0, -1, -1000, std::numeric_limits<int>::min()})
        EXPECT_EQ(LevelGrowth::Percentage(1.33f, level), (BigNumber{"100", "0"}));
}

struct FactorCase {
    LevelFigure figure;
    float topCell;
    float firstFloor;
    float otherFloor;
};

TEST(LevelGrowth, FactorsDependOnTheStation) {
    Tuning::Use(Tuning::Load(DS_PACKAGED_DIR));  // the shipped table
    const FactorCase cases[] = {
        {LevelFigure::LevelUpPrice, 1.2f, 1.33f, 1.16f},
        {LevelFigure::TotalExtraction, 1.33f, 1.1f, 1.1f},  // as the mining speed
        {LevelFigure::MiningSpeed, 1.33f, 1.1f, 1.1f},
        {LevelFigure::WorkerCapacity, 1.33f, 1.1f, 1.1f},
    };
    for (const FactorCase& c : cases) {
        // The floats are compared exactly, so the shipped table has to hold the very values
        // written here.
        EXPECT_EQ(LevelGrowth::Factor(c.figure, 1001), c.topCell);
        EXPECT_EQ(LevelGrowth::Factor(c.figure, 2001), c.topCell);
        EXPECT_EQ(LevelGrowth::Factor(c.figure, 3001), c.firstFloor);
        EXPECT_EQ(LevelGrowth::Factor(c.figure, 3002), c.otherFloor);
        // A number that is no station gets the factor of the other floors.
        EXPECT_EQ(LevelGrowth::Factor(c.figure, 0), c.otherFloor);
    }
    // Puts the table back for the tests that follow. The checks above do not end the test when
    // they fail, so this line is still reached.
    Tuning::Reset();
}

}  // namespace
