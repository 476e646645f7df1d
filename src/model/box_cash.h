#pragma once
// The amounts the chain keeps in a station's box columns, and how the chain shows them.
#include <string>
#include <vector>

#include "core/big_number.h"

class DBIdleMyItem;

namespace box_cash {

BigNumber Read(const DBIdleMyItem& row);                // box_cash, box_cash_exp ("0" when absent)
void Write(DBIdleMyItem& row, const BigNumber& value);  // into the record only
// The abbreviated amount; empty while the value string is "0".
std::string Text(const BigNumber& value);
}  // namespace box_cash
