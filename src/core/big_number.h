#pragma once
// The amount type of cash and every other big number: a value digit string and an
// exponent digit string (value x 10^exponent), as ClickerCalculation reads and writes it.
#include <string>
#include <vector>

using BigNumber = std::vector<std::string>;

// Zero as the arithmetic itself writes it.
inline BigNumber ZeroAmount() { return {"0", "0"}; }
