#pragma once
// What the simulated player reached and when: one row per floor count, and the ratio of
// the income the game shows to the cash the chain really delivered.
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/strategy.h"
#include "core/big_number.h"

struct FloorMilestone {
    int floors = 0;        // unlocked floors
    double reachedAt = 0;  // seconds since the first start, videos included
    BigNumber cash;        // right after the unlock
    int gems = 0;
    int videos = 0;  // watched so far
    // While the player had this many floors (the last ten minutes of play before the next
    // unlock, or before the end): the income shown and the cash delivered per second.
    std::optional<double> shownIncome;
    std::optional<double> measuredIncome;
};

struct PaceReport {
    Strategy strategy = Strategy::Active;
    std::uint64_t seed = 0;
    double hours = 0;
    double played = 0;  // seconds since the first start at the end of the run
    int videos = 0;
    std::vector<FloorMilestone> floors;  // in the order reached

    const FloorMilestone* Reached(int floorCount) const;
    // The table of the floors a designer compares runs by: 2, 5, 10, 15, 20, 25, 30.
    void WriteText(std::ostream& out) const;
    nlohmann::json ToJson() const;
    // The report ToJson wrote; throws std::runtime_error naming what is missing or wrong.
    static PaceReport FromJson(const nlohmann::json& json);
};

// "0h 03m 21s" below a day, "1d 04h 44m" from a day on.
std::string FormatDuration(double seconds);
