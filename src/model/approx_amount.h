#pragma once
// Amounts as doubles and back, for figures that are rates or ratios: fifteen significant
// digits are more than any of them shows.
#include "core/big_number.h"

namespace approx_amount {

double ToDouble(const BigNumber& amount);
// The whole part of a non-negative figure, to fifteen significant digits; zero below one.
BigNumber FromDouble(double value);

}  // namespace approx_amount
