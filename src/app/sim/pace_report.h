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
    int run = 0;           // resets taken before it
    int floors = 0;        // unlocked floors
    double reachedAt = 0;  // seconds since the first start, videos included
    BigNumber cash;        // right after the unlock
    int gems = 0;
    int videos = 0;  // watched so far
    // While the player had this many floors (the last ten minutes of play inside one visit,
    // from the moment the new floor's first load could reach the cash, before the next
    // unlock or the end): the income the bar showed on average and the cash delivered, per
    // second; none when there was less than a minute of such play.
    std::optional<double> shownIncome;
    std::optional<double> measuredIncome;
    // What 8 hours away would have paid then, over what 8 hours of play delivered.
    std::optional<double> awayShare;
};

// The purchases a player made, by count.
struct PurchaseMix {
    int unlocks = 0, levelUps = 0, stations = 0, creatures = 0;
    int Total() const { return unlocks + levelUps + stations + creatures; }
};

// A reset of the shaft: when it was taken and the lasting multiplier it left.
struct ResetTaken {
    double at = 0;  // seconds since the first start
    double multiplier = 1;
};

struct PaceReport {
    Strategy strategy = Strategy::Active;
    std::uint64_t seed = 0;
    double hours = 0;
    double played = 0;  // seconds since the first start at the end of the run
    int videos = 0;
    std::vector<FloorMilestone> floors;  // in the order reached (a reset starts the counts again)
    PurchaseMix bought;                  // the whole run
    PurchaseMix boughtBeforeLastFloor;   // until the last floor was first unlocked
    // The longest time between two looks at the game that found nothing worth buying (an
    // affordable purchase that pays its price back within 12 hours of what it adds to the
    // income), for stretches starting on the first day and later.
    double longestDryFirstDay = 0, longestDryLater = 0;
    int visits = 0, dryVisits = 0;  // the idle player's visits, and those with nothing worth buying
    std::vector<ResetTaken> resets;

    // The first row of `floorCount` floors in run `run` (0: before any reset).
    const FloorMilestone* Reached(int floorCount, int run = 0) const;
    // The table of the floors a designer compares runs by: 2, 5, 10, 15, 20, 25, 30.
    void WriteText(std::ostream& out) const;
    nlohmann::json ToJson() const;
    // The report ToJson wrote; throws std::runtime_error naming what is missing or wrong.
    static PaceReport FromJson(const nlohmann::json& json);
};

// "0h 03m 21s" below a day, "1d 04h 44m" from a day on.
std::string FormatDuration(double seconds);
