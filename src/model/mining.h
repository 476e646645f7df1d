#pragma once
// A creature's work on its floor: what it carries after each dig, and the floor's box,
// where each trip's load ends.
#include "core/big_number.h"

class IdleItemData;

namespace mining {

// One dig adds `rate` to what the creature carries, up to `capacity`; true once full.
bool Dig(BigNumber& carried, const BigNumber& rate, const BigNumber& capacity);
// Keeps the floor's box amount in its row and stores it; during a headless wait only the
// latest amount of a row is written.
void StoreBox(IdleItemData& floor, const BigNumber& box);

}  // namespace mining
