// The simulator's measure of the income: the bar's figure against the cash the chain really
// delivered, for every floor count the bot lived with, played by the binary.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/sim/pace_report.h"

namespace fs = std::filesystem;

namespace {

struct MeasureCase {
    const char* strategy;
    const char* hours;
    int leastFloors;  // the run reaches at least this many
    // Every floor count stayed at for a minute has a measure (the videos player may spend
    // such a minute watching videos, in which the game stands still).
    bool everyStayMeasured;
};

void PrintTo(const MeasureCase& c, std::ostream* out) { *out << c.strategy << " " << c.hours << " h"; }

class IncomeMeasure : public ::testing::TestWithParam<MeasureCase> {};

// Every floor count from the second floor on (the first is the tutorial's, where the bar
// shows nothing while the player's taps carry the coins) is measured, and the bar said what
// the chain delivered then: the active player's short early stretches with a new floor's
// first load still on its way, the idle player's visits that start with the last visit's
// coins in the elevator and its purchases made between two visits.
TEST_P(IncomeMeasure, TheBarShowedWhatTheChainDeliveredAtEveryFloorCount) {
    const MeasureCase& c = GetParam();
    const fs::path out = fs::path(DS_BINARY_DIR) / "tmp" / ("income-measure-" + std::string(c.strategy) + ".json");
    fs::create_directories(out.parent_path());
    const std::string command = std::string(DS_BINARY_DIR) + "/dragonshaft simulate --json --strategy " + c.strategy +
                                " --hours " + c.hours + " --seed 1 --packaged-dir " + DS_PACKAGED_DIR + " >" +
                                out.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(out);
    const PaceReport report = PaceReport::FromJson(nlohmann::json::parse(in));
    ASSERT_GE(static_cast<int>(report.floors.size()), c.leastFloors);
    for (std::size_t i = 0; i < report.floors.size(); ++i) {
        const FloorMilestone& row = report.floors[i];
        // A floor count left in the same look it was reached has no play to measure.
        const bool played = i + 1 == report.floors.size() || report.floors[i + 1].reachedAt - row.reachedAt >= 60;
        if (row.floors < 2 || !played) continue;
        if (!c.everyStayMeasured && !row.measuredIncome) continue;
        ASSERT_TRUE(row.shownIncome && row.measuredIncome) << row.floors << " floors were not measured";
        EXPECT_NEAR(*row.shownIncome / *row.measuredIncome, 1.0, 0.1)
            << row.floors << " floors: shown " << *row.shownIncome << "/s, delivered " << *row.measuredIncome << "/s";
        // Away is paid for at most the cap (3 of the 8 hours) on the rate the bar showed.
        ASSERT_TRUE(row.awayShare);
        EXPECT_GE(*row.awayShare, 0.25) << row.floors << " floors";
        EXPECT_LE(*row.awayShare, 1.0) << row.floors << " floors";
    }
}

INSTANTIATE_TEST_SUITE_P(Strategies, IncomeMeasure,
                         ::testing::Values(MeasureCase{"active", "0.75", 7, true}, MeasureCase{"idle", "60", 20, true}),
                         [](const auto& info) { return std::string(info.param.strategy); });

}  // namespace
