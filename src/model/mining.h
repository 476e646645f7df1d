#pragma once
// A creature's work on its floor: what it carries after each dig.
#include "core/big_number.h"

namespace mining {

// One dig adds `rate` to what the creature carries, up to `capacity`; true once full.
bool Dig(BigNumber& carried, const BigNumber& rate, const BigNumber& capacity);

}  // namespace mining
