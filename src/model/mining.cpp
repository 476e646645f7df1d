#include "model/mining.h"

#include "core/clicker_calculation.h"
#include "model/box_cash.h"
#include "model/idle_item_data.h"
#include "store/idle_my_item.h"
#include "store/transaction.h"

namespace mining {

bool Dig(BigNumber& carried, const BigNumber& rate, const BigNumber& capacity) {
    const BigNumber sum = ClickerCalculation::addition(carried, rate);
    if (ClickerCalculation::isSmaller(sum, capacity)) {
        carried = sum;
        return false;
    }
    carried = capacity;
    return true;
}

void StoreBox(IdleItemData& floor, const BigNumber& box) {
    box_cash::Write(*floor.myItem, box);
    StoreLatest(floor.myItem.get(), [row = floor.myItem](const Connection& file) { row->UpdateRowIn(file); });
}

}  // namespace mining
