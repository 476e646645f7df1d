/*
 * Moves the tutorial from step to step and works out which unlock or level-up to point the player
 * at. The After and CatchUp calls report deeds; MoveOnFrom advances the hub's tutorial index only
 * when the deed belongs to the current step, then signals the change. PointedAt goes by the
 * current step until the tutorial is over, then takes Recommended, which prefers an affordable
 * unlock and otherwise uses the cached result of BestLevelUp. Stations come from the hub's
 * allIdleItemData and are handed out as raw pointers, which do not keep them alive.
 */
#include "model/guide.h"

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "core/app_delegate.h"
#include "core/change_signal.h"
#include "core/clicker_calculation.h"
#include "core/enums.h"
#include "core/number_notation.h"
#include "core/tuning.h"
#include "model/actions/floor_actions.h"
#include "model/approx_amount.h"
#include "model/idle_item_data.h"
#include "model/idle_resources.h"
#include "model/income.h"
#include "store/idle_item.h"
#include "store/idle_my_item.h"

namespace guide {

namespace {

using CC = ClickerCalculation;

// A deed done at another step changes nothing, so callers may report every trip or delivery
// without checking the step first.
bool MoveOnFrom(TutorialStep step, bool done) {
    AppDelegate& hub = AppDelegate::sharedManager();
    if (!done || !hub.AtTutorialStep(step)) return false;
    // The index moves before the signal goes out, so a listener that reads the step sees the new
    // one.
    hub.UpdateTutorialIndex();
    ChangeSignal::Publish(Change::tutorialStep);
    return true;
}

int Order(const IdleItemData& floor) { return floor.itemInfo->item_order; }
bool OfType(const IdleItemData& item, type kind) { return item.itemInfo->item_type == static_cast<int>(kind); }
// A floor disabled in the catalogue does not count here, so it is neither advised, pointed at nor
// taken as the next floor.
bool IsFloor(const IdleItemData& item) { return OfType(item, type::typeCell) && item.itemInfo->item_disable == 0; }

bool Affords(const BigNumber& price) {
    return IdleResources::getInstance().checkResourceAvailable(static_cast<int>(ResourceIndex::cashIndex), price,
                                                               false);
}

// The stations a level-up can raise: the floors at work, the storage and the warehouse.
bool CanLevelUp(const IdleItemData& item) {
    if (OfType(item, type::typeStorage) || OfType(item, type::typeWarehouse)) return true;
    return IsFloor(item) && item.myItem->item_my_level >= static_cast<int>(ContentState::unlocked) &&
           item.myItem->my_product_id != 0;
}

// For the storage and the warehouse the first match is returned; among floors at work, the one
// with the cheapest next level, the earlier one on a tie. Null when nothing matches.
const IdleItemData* StationOf(income::Station station) {
    const type kind = station == income::Station::Elevator ? type::typeStorage
                      : station == income::Station::Cart   ? type::typeWarehouse
                                                           : type::typeCell;
    const IdleItemData* cheapest = nullptr;
    for (const auto& item : AppDelegate::sharedManager().allIdleItemData) {
        if (!OfType(*item, kind) || !CanLevelUp(*item)) continue;
        if (kind != type::typeCell) return item.get();
        if (!cheapest || CC::isSmaller(item->GetLevelUpPrice(1), cheapest->GetLevelUpPrice(1))) cheapest = item.get();
    }
    return cheapest;
}

}  // namespace

bool AfterCreatureTrip(const IdleItemData& floor) {
    return MoveOnFrom(TutorialStep::TapFirstCreature, Order(floor) == 1);
}
bool AfterElevatorTrip() { return MoveOnFrom(TutorialStep::TapElevator, true); }
bool AfterCartDelivery() { return MoveOnFrom(TutorialStep::TapWarehouse, true); }

bool CatchUpSecondFloor(const IdleItemData& floor) {
    if (Order(floor) != 2) return false;
    // The || stops at the first step that moves, so one call advances at most one step; a floor
    // that already has its creature needs a second call to pass BuySecondCreature.
    return MoveOnFrom(TutorialStep::UnlockSecondFloor, floor.myItem->item_my_level >= 1) ||
           MoveOnFrom(TutorialStep::BuySecondCreature, floor.myItem->my_product_id != 0);
}

bool PointsAtWaitingStations() {
    return AppDelegate::sharedManager().tutorialIndex > static_cast<int>(TutorialStep::TapWarehouse);
}

bool TutorialOver() {
    const AppDelegate& hub = AppDelegate::sharedManager();
    // Strictly greater: the step at tutorialEndIndex itself still belongs to the tutorial.
    return hub.tutorialIndex > hub.tutorialEndIndex;
}

bool WantsCreature(const IdleItemData& floor) {
    const AppDelegate& hub = AppDelegate::sharedManager();
    const bool asked = hub.AtTutorialStep(TutorialStep::BuyFirstCreature) ||
                       hub.AtTutorialStep(TutorialStep::BuySecondCreature) || TutorialOver();
    return asked && IsFloor(floor) && floor.myItem->item_my_level >= static_cast<int>(ContentState::unlocked) &&
           floor.myItem->my_product_id == 0;
}

bool WantsCreature() {
    for (const auto& item : AppDelegate::sharedManager().allIdleItemData)
        if (WantsCreature(*item)) return true;
    return false;
}

const IdleItemData* NextFloor() {
    for (const auto& item : AppDelegate::sharedManager().allIdleItemData)
        if (IsFloor(*item) && item->myItem->item_my_level == static_cast<int>(ContentState::readytounlocked))
            return item.get();
    return nullptr;
}

BigNumber UnlockPrice(const IdleItemData& floor) { return actions::UnlockTermsOf(floor, Order(floor)).price; }

namespace {

// The level-up worth most, which depends on the stations' levels and creatures only.
Advice BestLevelUp() {
    Advice best;
    double bestPayback = 0;
    const income::Flow now = income::Now();
    for (const auto& item : AppDelegate::sharedManager().allIdleItemData) {
        if (!CanLevelUp(*item)) continue;
        const double added = income::Now(item.get(), 1).rate - now.rate;
        // The gain is measured on the income as a whole. A level that leaves the rate unchanged is
        // skipped, which also keeps the division below from dividing by zero.
        if (added <= 0) continue;
        const BigNumber price = item->GetLevelUpPrice(1);
        const double payback = approx_amount::ToDouble(price) / added;
        // Lower is better: a price of 600 for a gain of 3 gives 200 and beats 100 for 0.4, which
        // gives 250. The None test lets the first candidate in, since no payback is below the
        // starting 0.
        if (best.kind == Advice::Kind::None || payback < bestPayback) {
            best = {Advice::Kind::LevelUp, item.get(), price};
            bestPayback = payback;
        }
    }
    if (best.kind != Advice::Kind::None) return best;
    // No single level raises the income here, so the limiting station is advised instead; if
    // StationOf finds none, the advice stays None.
    if (const IdleItemData* limit = StationOf(now.limit))
        return {Advice::Kind::LevelUp, limit, limit->GetLevelUpPrice(1)};
    return best;
}

// What BestLevelUp read: it is worked out again only when one of these changed, not at every
// coin the cart delivers.
struct Inputs {
    std::vector<std::tuple<const IdleItemData*, int, int>> stations;
    Tuning::Automation automation;
    bool operator==(const Inputs& other) const {
        return stations == other.stations && automation.firstFloorLevel == other.automation.firstFloorLevel &&
               automation.laterFloorsLevel == other.automation.laterFloorsLevel &&
               automation.topCellLevel == other.automation.topCellLevel;
    }
};

Inputs Current() {
    Inputs inputs{{}, Tuning::Current().automation};
    for (const auto& item : AppDelegate::sharedManager().allIdleItemData)
        inputs.stations.emplace_back(item.get(), item->myItem->item_my_level, item->myItem->my_product_id);
    return inputs;
}

// The chain's flow and its best level-up, as of the last inputs they were worked out for.
struct Worked {
    income::Flow flow;
    Advice best;
};
const Worked& WorkedOut() {
    static std::optional<Inputs> seen;
    static Worked worked;
    Inputs now = Current();
    // An empty `seen` differs from any inputs, so the first call computes. It is set only after
    // the result, so an exception on the way leaves the work to be tried again.
    if (seen != now) {
        worked = {income::Now(), BestLevelUp()};
        seen = std::move(now);
    }
    return worked;
}

}  // namespace

Advice Recommended() {
    if (const IdleItemData* next = NextFloor(); next && Affords(UnlockPrice(*next)))
        return {Advice::Kind::Unlock, next, UnlockPrice(*next)};
    // A copy, so the fresh price set below does not touch the cached advice.
    Advice best = WorkedOut().best;
    // The price is read afresh: the station's row is the same, its figures may not be.
    if (best.station) best.price = best.station->GetLevelUpPrice(1);
    return best;
}

Pointed PointedAt() {
    const AppDelegate& hub = AppDelegate::sharedManager();
    // Both pointers start null and at most one is set; a step without a branch below leaves both
    // null.
    Pointed pointed;
    const IdleItemData* next = NextFloor();
    if (hub.AtTutorialStep(TutorialStep::UnlockFirstFloor)) {
        pointed.unlock = next;  // the first unlock is within the starting cash
    } else if (hub.AtTutorialStep(TutorialStep::UnlockSecondFloor)) {
        if (next && Affords(UnlockPrice(*next))) pointed.unlock = next;
    } else if (hub.AtTutorialStep(TutorialStep::LevelUpFirstFloor)) {
        for (const auto& item : hub.allIdleItemData)
            if (IsFloor(*item) && Order(*item) == 1 && Affords(item->GetLevelUpPrice(1))) pointed.levelUp = item.get();
    } else if (TutorialOver()) {
        const Advice advice = Recommended();
        // Recommended may name a level-up beyond the cash, so the price is tested before an arrow
        // is shown.
        if (advice.kind != Advice::Kind::None && Affords(advice.price))
            (advice.kind == Advice::Kind::Unlock ? pointed.unlock : pointed.levelUp) = advice.station;
    }
    return pointed;
}

std::string NextGoal() {
    const IdleItemData* next = NextFloor();
    if (!next) return "";
    return "Unlock floor " + std::to_string(Order(*next) - 1) + ": " + ShowAmount(UnlockPrice(*next));
}

// The reason comes from the cached flow, so it changes only when the inputs of WorkedOut do.
std::string HeldBackBy() { return "Held back: " + WorkedOut().flow.why; }

}  // namespace guide
