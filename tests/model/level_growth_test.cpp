#include "model/level_growth.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/tuning.h"

namespace {

struct LadderCase {
    float factor;
    std::vector<std::int32_t> levelsOneToFive;
    std::int32_t levelTen;
    int ceilingLevel;  // first level whose percentage is clamped
};

class PercentageLadder : public ::testing::TestWithParam<LadderCase> {};

TEST_P(PercentageLadder, CompoundsInSinglePrecisionUpToTheCeiling) {
    const LadderCase& c = GetParam();
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(LevelGrowth::Percentage(c.factor, level), c.levelsOneToFive[level - 1]) << "level " << level;
    }
    EXPECT_EQ(LevelGrowth::Percentage(c.factor, 10), c.levelTen);
    EXPECT_LT(LevelGrowth::Percentage(c.factor, c.ceilingLevel - 1), LevelGrowth::kPercentageCeiling);
    for (int level : {c.ceilingLevel, c.ceilingLevel + 1, c.ceilingLevel + 500, std::numeric_limits<int>::max()}) {
        EXPECT_EQ(LevelGrowth::Percentage(c.factor, level), LevelGrowth::kPercentageCeiling) << "level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFactor, PercentageLadder,
                         ::testing::Values(LadderCase{1.16f, {100, 116, 134, 156, 181}, 380, 115},
                                           LadderCase{1.2f, {100, 120, 144, 172, 207}, 515, 94},
                                           LadderCase{1.33f, {100, 133, 176, 235, 312}, 1302, 61},
                                           LadderCase{1.15f, {100, 115, 132, 152, 174}, 351, 122},
                                           LadderCase{1.3f, {100, 130, 168, 219, 285}, 1060, 66},
                                           LadderCase{1.1f, {100, 110, 121, 133, 146}, 235, 179}),
                         [](const ::testing::TestParamInfo<LadderCase>& info) {
                             return "Factor" + std::to_string(static_cast<int>(info.param.factor * 100 + 0.5f));
                         });

TEST(LevelGrowth, LevelsBelowOneAreTheBaseValue) {
    for (int level : {0, -1, -1000, std::numeric_limits<int>::min()})
        EXPECT_EQ(LevelGrowth::Percentage(1.33f, level), 100);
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
        {LevelFigure::TotalExtraction, 1.3f, 1.15f, 1.15f},
        {LevelFigure::MiningSpeed, 1.33f, 1.1f, 1.1f},
        {LevelFigure::WorkerCapacity, 1.33f, 1.1f, 1.1f},
    };
    for (const FactorCase& c : cases) {
        EXPECT_EQ(LevelGrowth::Factor(c.figure, 1001), c.topCell);
        EXPECT_EQ(LevelGrowth::Factor(c.figure, 2001), c.topCell);
        EXPECT_EQ(LevelGrowth::Factor(c.figure, 3001), c.firstFloor);
        EXPECT_EQ(LevelGrowth::Factor(c.figure, 3002), c.otherFloor);
        EXPECT_EQ(LevelGrowth::Factor(c.figure, 0), c.otherFloor);
    }
    Tuning::Reset();
}

}  // namespace
