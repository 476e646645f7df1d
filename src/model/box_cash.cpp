#include "model/box_cash.h"

#include "core/big_number.h"
#include "core/clicker_calculation.h"
#include "core/number_notation.h"
#include "store/idle_my_item.h"

BigNumber box_cash::Read(const DBIdleMyItem& row) {
    return ClickerCalculation::getNewVector(row.box_cash.value_or("0"), row.box_cash_exp.value_or("0"));
}

void box_cash::Write(DBIdleMyItem& row, const BigNumber& value) {
    row.box_cash = value.empty() ? "0" : value[0];
    row.box_cash_exp = value.size() > 1 ? value[1] : "0";
}

std::string box_cash::Text(const BigNumber& value) { return value.empty() || value[0] == "0" ? "" : ShowAmount(value); }
