/*
 * Moves an amount between a BigNumber and the two text columns of a station's row, filling missing
 * parts with "0".
 */
#include "model/box_cash.h"

#include "core/big_number.h"
#include "core/clicker_calculation.h"
#include "core/number_notation.h"
#include "model/idle_item_data.h"
#include "store/idle_my_item.h"
#include "store/transaction.h"

BigNumber box_cash::Read(const DBIdleMyItem& row) {
    return ClickerCalculation::getNewVector(row.box_cash.value_or("0"), row.box_cash_exp.value_or("0"));
}

void box_cash::Write(DBIdleMyItem& row, const BigNumber& value) {
    row.box_cash = value.empty() ? "0" : value[0];
    row.box_cash_exp = value.size() > 1 ? value[1] : "0";
}

void box_cash::Store(IdleItemData& station, const BigNumber& value) {
    Write(*station.myItem, value);
    // The lambda shares ownership of the row and reads it when the write runs, so a delayed write
    // stores the newest amount.
    StoreLatest(station.myItem.get(), [row = station.myItem](const Connection& file) { row->UpdateRowIn(file); });
}

std::string box_cash::Text(const BigNumber& value) { return value.empty() || value[0] == "0" ? "" : ShowAmount(value); }
