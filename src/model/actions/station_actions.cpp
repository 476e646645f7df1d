/*
 * Levels up a station and delivers the cart's cash to the player's wallet. Both actions write the
 * station's box through StoreBox as part of the change that moves the cash, so the saved box and
 * the wallet stay in step. A level-up publishes a signal for its kind of station; a delivery
 * publishes none here.
 */
#include "model/actions/station_actions.h"

#include "core/change_signal.h"
#include "core/clicker_calculation.h"
#include "core/enums.h"
#include "core/tuning.h"
#include "model/actions/store_change_outcome.h"
#include "model/boost_clock.h"
#include "model/box_cash.h"
#include "model/idle_item_data.h"
#include "model/idle_resources.h"
#include "model/shaft_reset.h"
#include "store/idle_item.h"
#include "store/idle_my_item.h"

namespace actions {

namespace {

using CC = ClickerCalculation;
constexpr int kCashIndex = static_cast<int>(ResourceIndex::cashIndex);

Change ChangeOf(const IdleItemData& station) {
    return station.itemInfo->item_type == static_cast<int>(type::typeStorage) ? Change::storage : Change::warehouse;
}

// Writes the whole row, so a level set just before is saved with the box. Callers keep the row
// first.
void StoreBox(IdleItemData& station, const BigNumber& box) {
    box_cash::Write(*station.myItem, box);
    station.myItem->UpdateDatabase();
}

}  // namespace

Outcome LevelUpStation(IdleItemData& station, const BigNumber& box) {
    if (station.myItem->item_my_level >= Tuning::Current().highestLevel)
        return Outcome::Refused("the station is at its highest level");
    const BigNumber price = station.GetLevelUpPrice(1);
    if (!IdleResources::getInstance().checkResourceAvailable(kCashIndex, price, false)) return Outcome::ShortOfCash();
    return Stored("The level-up", [&](Transaction& levelUp) {
        levelUp.Keep(*station.myItem);
        IdleResources::getInstance().subResource(kCashIndex, price);
        station.myItem->item_my_level += 1;
        StoreBox(station, box);
        ChangeSignal::Publish(ChangeOf(station));
    });
}

Outcome DeliverCart(IdleItemData& warehouse, BigNumber& cart) {
    const BigNumber load = shaft_reset::Multiplied(cart);
    // Worked out before the change, because the cart is emptied inside it. The boost applies to
    // the load already multiplied by shaft_reset.
    const BigNumber paid = BoostClock::CheckIsBoosted() ? BoostClock::Boosted(load) : load;
    const bool delivered = StoreInBackground([&](Transaction& delivery) {
        delivery.Keep(cart);
        delivery.Keep(*warehouse.myItem);
        IdleResources::getInstance().addResource(kCashIndex, paid);
        // Emptied before StoreBox, so that the saved box is zero too and the same load is not left
        // there.
        cart = ZeroAmount();
        StoreBox(warehouse, cart);
    });
    return delivered ? Outcome::Success() : Outcome::NotStored("the delivery could not be saved");
}

}  // namespace actions
