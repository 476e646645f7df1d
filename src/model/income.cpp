/*
 * Computes how much cash a second the chain of floors, elevator and cart delivers. Now() walks the
 * loaded stations, sums the floors that work alone, finds how far down the elevator must go to
 * fill, and narrows the rate station by station while recording which one limits it. The other
 * results derive from it: gains are the difference between two runs of Now(), and the shown
 * income, rewards and offline earnings are its rate with rounding, boost or time applied. Sums run
 * in double and return to big numbers at the end.
 */
#include "model/income.h"

#include <cmath>
#include <vector>

#include "core/app_delegate.h"
#include "core/clicker_calculation.h"
#include "core/enums.h"
#include "core/number_notation.h"
#include "core/tuning.h"
#include "model/approx_amount.h"
#include "model/boost_clock.h"
#include "model/idle_item_data.h"
#include "model/shaft_reset.h"
#include "model/trip_times.h"
#include "store/idle_item.h"
#include "store/idle_my_item.h"

namespace income {

namespace {

using CC = ClickerCalculation;

// The digs that fill a load of `capacity` at `speed` a dig: the least n with n x speed >= capacity.
long long DigsToFill(const BigNumber& capacity, const BigNumber& speed) {
    // The speed must not be zero; FloorTrip checks that before calling. The ratio is only a first
    // estimate, as both values pass through double.
    const double ratio = approx_amount::ToDouble(capacity) / approx_amount::ToDouble(speed);
    long long n = static_cast<long long>(std::max(1.0, std::ceil(ratio)));
    if (n > 1000000) return n;  // far past any exactness a trip's time could show
    // Checks a count in big-number arithmetic, and the two loops move the estimate to the least
    // count that passes. With capacity 100 and speed 30 the estimate is 4: three digs give 90, too
    // little, and four give 120.
    const auto fills = [&](long long digs) {
        return !CC::isSmaller(CC::multiplication(speed, CC::getNewVector(std::to_string(digs))), capacity);
    };
    while (n > 1 && fills(n - 1)) --n;
    while (!fills(n)) ++n;
    return n;
}

bool TopCellWorksAlone(int level) { return level >= Tuning::Current().automation.topCellLevel; }

// Stations are compared by address, so `raised` must point to the object held in allIdleItemData;
// a copy would raise nothing.
int LevelOf(const IdleItemData& station, const IdleItemData* raised, int levels) {
    return station.myItem->item_my_level + (&station == raised ? levels : 0);
}

std::string PerTrip(const BigNumber& capacity) { return ShowAmount(capacity) + " a trip"; }

}  // namespace

bool FloorWorksAlone(const IdleItemData& floor, int level) {
    const auto& automation = Tuning::Current().automation;
    return level >= (floor.itemInfo->item_order > 1 ? automation.laterFloorsLevel : automation.firstFloorLevel);
}

namespace {

// Load divided by trip time: 120 coins in a trip of 8 seconds make 15 a second. It does not look
// whether the floor has a creature; callers do.
double StaffedFloorOutput(const IdleItemData& floor, int level) {
    const double trip = FloorTrip(floor, level);
    return trip > 0 ? approx_amount::ToDouble(floor.GetWorkerCapacityForLevel(level)) / trip : 0;
}

}  // namespace

// The zero returned for a locked floor, or one without speed or capacity, also keeps DigsToFill
// from dividing by zero.
double FloorTrip(const IdleItemData& floor, int level) {
    if (level <= 0) return 0;
    const BigNumber capacity = floor.GetWorkerCapacityForLevel(level);
    const BigNumber speed = floor.GetMiningSpeedForLevel(level);
    if (CC::isNumberZero(speed) || CC::isNumberZero(capacity)) return 0;
    return trip_times::FloorTrip(DigsToFill(capacity, speed));
}

// Looks only at whether a creature is assigned, not at whether the level is high enough to work
// alone; FloorWorksAlone answers that.
double FloorOutput(const IdleItemData& floor, int level) {
    return floor.myItem->my_product_id == 0 ? 0 : StaffedFloorOutput(floor, level);
}

Flow Now(const IdleItemData* raised, int levels, bool staffed) {
    Flow flow;
    const auto& items = AppDelegate::sharedManager().allIdleItemData;
    const IdleItemData* storage = nullptr;
    const IdleItemData* warehouse = nullptr;
    std::vector<double> perFloor;  // the unlocked floors, in the order the elevator visits them
    bool anyCreature = false, tapped = false;
    for (const auto& item : items) {
        const int type = item->itemInfo->item_type;
        if (type == static_cast<int>(type::typeStorage) && !storage) storage = item.get();
        if (type == static_cast<int>(type::typeWarehouse) && !warehouse) warehouse = item.get();
        if (type != static_cast<int>(type::typeCell) || item->itemInfo->item_disable != 0) continue;
        const int level = LevelOf(*item, raised, levels);
        // Locked floors take no place in perFloor, so an index there plus one is the floor's
        // number among the unlocked ones.
        if (level <= 0) continue;
        // `staffed` gives a creature to the raised floor alone, for AddedByUnlock.
        const bool creature = item->myItem->my_product_id != 0 || (staffed && item.get() == raised);
        anyCreature = anyCreature || creature;
        const bool alone = creature && FloorWorksAlone(*item, level);
        tapped = tapped || (creature && !alone);
        // A floor that makes nothing still enters with 0: the elevator travels past it, and
        // leaving it out would shift the floors below.
        perFloor.push_back(alone ? StaffedFloorOutput(*item, level) : 0);
        flow.floors += perFloor.back();
    }
    if (!storage || !warehouse) {
        flow.why = "the shaft has no storage or warehouse";
        return flow;
    }

    // The elevator fills at the first floor whose box, with those above it, holds a whole load
    // by the time it gets there; if none does, it carries all the floors make.
    const BigNumber elevatorCapacity = storage->GetWorkerCapacityForLevel(LevelOf(*storage, raised, levels));
    const double capacity = approx_amount::ToDouble(elevatorCapacity);
    const trip_times::Elevator elevator = trip_times::ElevatorOf(*storage);
    double above = 0;
    int fillsAt = 0;
    for (std::size_t j = 0; j < perFloor.size() && !fillsAt; ++j) {
        above += perFloor[j];
        // The floors so far fill a box during one trip. With outputs of 5 and 10, trips of 8 and
        // 10 seconds and a capacity of 90, floor one offers 5 x 8 = 40, too little, and floor two
        // 15 x 10 = 150, so the elevator fills at floor two and carries 90 / 10 = 9 a second.
        if (above * elevator.TripTo(static_cast<int>(j) + 1) >= capacity) fillsAt = static_cast<int>(j) + 1;
    }
    const int trip = fillsAt ? fillsAt : static_cast<int>(perFloor.size());
    const bool elevatorAlone = TopCellWorksAlone(LevelOf(*storage, raised, levels));
    // When no floor fills the load, the last floor's trip gathers less than the capacity, so this
    // figure exceeds what the floors make and the elevator is not the limit. Without unlocked
    // floors the trip is 0 and so is the figure.
    flow.elevator = elevatorAlone && trip > 0 ? capacity / elevator.TripTo(trip) : 0;

    const BigNumber cartCapacity = warehouse->GetWorkerCapacityForLevel(LevelOf(*warehouse, raised, levels));
    const bool cartAlone = TopCellWorksAlone(LevelOf(*warehouse, raised, levels));
    flow.cart = cartAlone ? approx_amount::ToDouble(cartCapacity) / trip_times::CartOf(*warehouse).Trip() : 0;

    // Every coin the cart delivers is multiplied by what the resets left: so is what each
    // station passes on.
    const double multiplier = shaft_reset::Multiplier();
    // Applied before the comparisons and before the floors' output is put into words, so that text
    // shows the multiplied sum.
    flow.floors *= multiplier;
    flow.elevator *= multiplier;
    flow.cart *= multiplier;

    const int topLevel = Tuning::Current().automation.topCellLevel;
    // Starts from the floors and lets each later station lower the rate. With 15, 9 and 12 the
    // elevator sets 9, and the cart's 12 changes nothing. On a tie between stations that work
    // alone, the earlier one stays the limit.
    flow.rate = flow.floors;
    flow.limit = Station::Floors;
    if (!anyCreature)
        flow.why = "no floor has a creature yet";
    else if (flow.floors <= 0 && tapped)
        flow.why = "the floors wait for a tap on their creature";
    else
        flow.why = "the floors make " + ShowAmount(approx_amount::FromDouble(flow.floors)) + " a second";
    // Once the rate is zero, later stations are not examined, so the player is told of the first
    // one that stops the chain.
    if (flow.rate > 0 && (flow.elevator < flow.rate || !elevatorAlone)) {
        flow.rate = flow.elevator;
        flow.limit = Station::Elevator;
        flow.why = elevatorAlone ? "the elevator carries " + PerTrip(elevatorCapacity)
                                 : "the elevator waits for a tap until the storage's level " + std::to_string(topLevel);
    }
    if (flow.rate > 0 && (flow.cart < flow.rate || !cartAlone)) {
        flow.rate = flow.cart;
        flow.limit = Station::Cart;
        flow.why = cartAlone ? "the cart carries " + PerTrip(cartCapacity)
                             : "the cart waits for a tap until the warehouse's level " + std::to_string(topLevel);
    }
    return flow;
}

// Runs the whole chain twice, so another station can cap the gain: floors rising from 8 to 10 with
// a cart that carries 9 add 1.
BigNumber AddedByLevels(const IdleItemData& station, int levels) {
    if (levels <= 0) return ZeroAmount();
    return approx_amount::FromDouble(Now(&station, levels).rate - Now().rate);
}

BigNumber AddedByLevelUp(const IdleItemData& station) { return AddedByLevels(station, 1); }

// An already unlocked floor adds 0. A locked one is tried at one level higher with a creature; if
// that level does not work alone, the floor contributes no output of its own.
double AddedByUnlock(const IdleItemData& floor) {
    if (floor.myItem->item_my_level > 0) return 0;
    return Now(&floor, 1, true).rate - Now().rate;
}

// To the nearest coin: below ten a second the cut would be a large share.
BigNumber Rate() { return approx_amount::FromDouble(Now().rate + 0.5); }

BigNumber Shown() {
    const BigNumber rate = Rate();
    return BoostClock::CheckIsBoosted() ? BoostClock::Boosted(rate) : rate;
}

// The final branch serves InstantCash.
BigNumber RewardBase(Reward reward) {
    const auto& doubles = Tuning::Current().boost.doubles;
    const bool boosts = reward == Reward::OfflineEarnings ? doubles.offlineEarnings
                        : reward == Reward::Jackpot       ? doubles.jackpot
                        : reward == Reward::Hundredfold   ? doubles.hundredfold
                                                          : doubles.instantCash;
    return boosts ? Shown() : Rate();
}

// Multiplies the unrounded rate, because rounding first would grow with the time: 2.5 a second
// over 60 seconds is 150, while a rate rounded to 3 would give 180.
BigNumber EarnedOver(int seconds) {
    if (seconds <= 0) return ZeroAmount();
    BigNumber earned = approx_amount::FromDouble(Now().rate * seconds);
    if (Tuning::Current().boost.doubles.offlineEarnings && BoostClock::CheckIsBoosted())
        earned = BoostClock::Boosted(earned);
    return earned;
}

}  // namespace income
