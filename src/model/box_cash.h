#pragma once
// The amounts the chain keeps in a station's box columns, and how the chain shows them.
#include <string>
#include <vector>

#include "core/big_number.h"

class DBIdleMyItem;
class IdleItemData;

namespace box_cash {

BigNumber Read(const DBIdleMyItem& row);                // box_cash, box_cash_exp ("0" when absent)
void Write(DBIdleMyItem& row, const BigNumber& value);  // into the record only
// Writes the amount into the station's row and stores it. Boxes change at every step of
// play: during a headless wait only the latest amount of each row is written.
void Store(IdleItemData& station, const BigNumber& value);
// The abbreviated amount; empty while the value string is "0".
std::string Text(const BigNumber& value);
}  // namespace box_cash
