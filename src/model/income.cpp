#include "model/income.h"

#include <cstdint>
#include <string>

#include "core/app_delegate.h"
#include "core/clicker_calculation.h"
#include "core/enums.h"
#include "model/boost_clock.h"
#include "model/idle_item_data.h"
#include "store/idle_item.h"
#include "store/idle_my_item.h"

namespace income {

namespace {

using CC = ClickerCalculation;

// A floor's production is counted per ten seconds.
BigNumber PerSecond(const BigNumber& perTenSeconds) {
    return CC::division(perTenSeconds, static_cast<std::int64_t>(10));
}

bool Produces(const IdleItemData& floor) { return floor.myItem->item_my_level > 0 && floor.myItem->my_product_id != 0; }

}  // namespace

BigNumber FloorProduction(const IdleItemData& floor) {
    return Produces(floor) ? floor.GetTotalExtractionForLevel(floor.myItem->item_my_level) : ZeroAmount();
}

BigNumber ProductionSum() {
    BigNumber sum = ZeroAmount();
    for (const auto& item : AppDelegate::sharedManager().allIdleItemData)
        if (item->itemInfo->item_type == static_cast<int>(type::typeCell) && Produces(*item))
            sum = CC::addition(sum, FloorProduction(*item));
    return sum;
}

BigNumber EarnedOver(int seconds) {
    const BigNumber sum = ProductionSum();
    if (seconds <= 0 || CC::isNumberZero(sum)) return CC::getNewVector("0");
    return PerSecond(CC::multiplication(sum, CC::getNewVector(std::to_string(seconds))));
}

BigNumber Rate() { return PerSecond(ProductionSum()); }

BigNumber Shown() {
    const BigNumber rate = Rate();
    return BoostClock::CheckIsBoosted() ? BoostClock::Boosted(rate) : rate;
}

}  // namespace income
