#pragma once
// Starting the shaft again once its last floor is unlocked. The floors, the stations'
// levels and the cash go back to a new game's; the creatures (each on its floor, at work
// again once it is unlocked), the gems, the settings, the statistics, the boost booked and
// the finished guide stay. Each reset
// leaves a lasting multiplier on all the chain delivers, grown with the cash earned in
// all: 1 + sqrt(earned / the tuning table's reset.cashPerStep), never less than before.
// Both live in the idle game's row (c1 the resets taken, c2 the multiplier): a save from
// before them has "0" there, no reset and the multiplier 1.
#include "core/big_number.h"
#include "model/actions/outcome.h"

namespace shaft_reset {

int Taken();
double Multiplier();
// `amount` times the multiplier, in whole coins.
BigNumber Multiplied(const BigNumber& amount);

// Once the last floor is unlocked.
bool Offered();
// The multiplier a reset now would leave.
double MultiplierAfter();

// The reset as one stored change: all of it, or nothing when it cannot be stored. Refused
// unless offered. The playfield shows the old shaft until it is built again.
Outcome Take();

}  // namespace shaft_reset
