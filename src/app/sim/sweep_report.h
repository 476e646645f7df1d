#pragma once
// What a sweep found: the runs of every strategy, seed and catalogue variant side by side,
// as tables of the time to each floor and as a plot of the same.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/sim/pace_report.h"

struct SweepRun {
    std::string variant;  // the catalogue it played, as the designer named it
    PaceReport report;
};

// The time by which a floor count was reached over the seeds of one strategy and variant.
struct FloorTimes {
    int floors = 0;
    std::vector<double> reachedAt;  // one per seed that reached it, sorted
    std::size_t runs = 0;           // seeds played
    double Median() const;
};

// In the order of the table: floor counts 1 to 30 for one strategy and variant.
std::vector<FloorTimes> TimesToFloors(const std::vector<SweepRun>& runs, Strategy strategy, const std::string& variant);

// The strategies and variants the runs hold, in the order they first appear.
std::vector<Strategy> StrategiesOf(const std::vector<SweepRun>& runs);
std::vector<std::string> VariantsOf(const std::vector<SweepRun>& runs);

// One table a strategy: a row a floor count, a column a variant, each cell the median
// time over the seeds with the fastest and slowest seed beside it.
void WriteSweepTables(const std::vector<SweepRun>& runs, std::ostream& out);
// An SVG line chart: time to each floor (log scale) for every strategy and variant.
void WriteSweepPlot(const std::vector<SweepRun>& runs, std::ostream& out);
