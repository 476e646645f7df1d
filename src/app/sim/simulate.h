#pragma once
// The simulate mode: a bot plays a new game on the virtual clock and reports its pace.
#include <cstdint>
#include <filesystem>
#include <iosfwd>

#include "app/sim/pace_report.h"
#include "app/sim/strategy.h"

struct SimulateOptions {
    Strategy strategy = Strategy::Active;
    double hours = 24;
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;  // empty: a fresh folder of its own, removed afterwards
    std::filesystem::path packagedDir;
    bool json = false;
    bool showProgress = false;  // a line on `err` now and then
    bool trace = false;         // every tap of the bot on `err`
};

PaceReport Simulate(const SimulateOptions& options, std::ostream& err);
int RunSimulate(const SimulateOptions& options, std::ostream& out, std::ostream& err);
