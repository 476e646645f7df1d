#pragma once
// The cash the chain delivers, computed here once for every reader: the income the bar
// shows, the offline earnings and the rewards that pay a share of the income. It is the
// least of what the floors that work alone make, what the elevator can carry up and what
// the cart can carry off, each from its capacity and the times of its trip; a station that
// waits for a tap passes nothing on.
#include <string>

#include "core/big_number.h"

class IdleItemData;

namespace income {

enum class Station { Floors, Elevator, Cart };

struct Flow {
    // Coins a second each station can pass on as the chain runs now.
    double floors = 0, elevator = 0, cart = 0;
    double rate = 0;  // the least of them, before any boost
    Station limit = Station::Floors;
    std::string why;  // what holds the rate down, for the player
};

// The chain as it runs now; with `raised`, as it would run with that station `levels` higher
// (and, when `staffed`, holding a creature).
Flow Now(const IdleItemData* raised = nullptr, int levels = 0, bool staffed = false);
// What `levels` more levels of `station` would add to the rate, in coins a second: the
// milestones they pass included, nothing where another station holds the rate down.
BigNumber AddedByLevels(const IdleItemData& station, int levels);
BigNumber AddedByLevelUp(const IdleItemData& station);  // one level
// What unlocking the floor and giving it a creature would add to the rate, in coins a second.
double AddedByUnlock(const IdleItemData& floor);

// What one floor's creature brings to its box per second while it works alone at `level`.
double FloorOutput(const IdleItemData& floor, int level);
// How long one trip of the floor's creature takes at `level`, from the first dig to the drop
// (0 when it carries nothing).
double FloorTrip(const IdleItemData& floor, int level);
bool FloorWorksAlone(const IdleItemData& floor, int level);

// The cash per second before any boost, and as the bar shows it: doubled while the boost runs.
BigNumber Rate();
BigNumber Shown();

// What each reward pays on: the rate, boosted while the boost runs when the tuning table says so.
enum class Reward { OfflineEarnings, Jackpot, Hundredfold, InstantCash };
BigNumber RewardBase(Reward reward);
// The offline earnings of `seconds` away.
BigNumber EarnedOver(int seconds);

}  // namespace income
