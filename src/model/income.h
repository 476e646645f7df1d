#pragma once
// The cash the floors make, computed here once for every reader: the income the bar shows,
// the offline earnings and the rewards that pay a share of the income.
#include "core/big_number.h"

class IdleItemData;

namespace income {

// What one floor makes per ten seconds: its extraction at its level once it is unlocked
// and holds a creature, else nothing.
BigNumber FloorProduction(const IdleItemData& floor);
// The sum of every floor's production.
BigNumber ProductionSum();
// The cash the floors make in `seconds`.
BigNumber EarnedOver(int seconds);
// The cash per second before any boost.
BigNumber Rate();
// The cash per second the bar shows: the rate, boosted while the boost runs.
BigNumber Shown();

}  // namespace income
