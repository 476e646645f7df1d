// The automation "state" answer: what a tester needs to see of a running game.
#include "app/game_session.h"
#include "chain/content_item.h"
#include "chain/idle_game_elevator_manager.h"
#include "chain/scroll_view_manager.h"
#include "chain/top_cell_manager.h"
#include "core/app_delegate.h"
#include "core/clicker_calculation.h"
#include "core/enums.h"
#include "engine/node.h"
#include "model/actions/floor_actions.h"
#include "model/boost_clock.h"
#include "model/idle_item_data.h"
#include "model/idle_resources.h"
#include "model/income.h"
#include "model/product_data.h"
#include "model/resources_data.h"
#include "model/shaft_reset.h"
#include "screens/ui_manager.h"
#include "store/idle_my_item.h"
#include "store/product_info.h"

namespace {

// Amounts go into the answer as strings of digits, not JSON numbers, because a client reading them
// as doubles could lose digits of a large one.
std::string Digits(const std::vector<std::string>& amount) { return ClickerCalculation::getStringValueForData(amount); }

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when a state is added.
const char* ElevatorStateName(ElevatorStates state) {
    switch (state) {
        case ElevatorStates::Idle: return "Idle";
        case ElevatorStates::MoveToTarget: return "MoveToTarget";
        case ElevatorStates::Returning: return "Returning";
        case ElevatorStates::Loading: return "Loading";
        case ElevatorStates::Unloading: return "Unloading";
    }
    // Reached when the value matches none of the enumerators above.
    return "Unknown";
}

// A price as a client needs it: the full digits, and whether the cash covers it now.
void PutPrice(nlohmann::json& into, const BigNumber& price, const BigNumber& cash) {
    into["price"] = Digits(price);
    // Asks whether cash is smaller than the price and negates it, so an exact match counts as
    // affordable: cash 100 against price 100 gives true.
    into["affordable"] = !ClickerCalculation::isSmaller(cash, price);
}

// Reads the live resources, so call it once the user info is loaded; State and Floors both check
// that first.
BigNumber Cash() {
    return IdleResources::getInstance().amountOfIdleResource(static_cast<int>(ResourceIndex::cashIndex));
}

// The storage (which sets the elevator) and the warehouse (which sets the cart).
nlohmann::json Stations(const BigNumber& cash) {
    nlohmann::json stations = nlohmann::json::object();
    for (const auto& [name, kind] :
         {std::pair{"storage", type::typeStorage}, std::pair{"warehouse", type::typeWarehouse}}) {
        const auto found = IdleItemData::GetAllIdleItemForType(static_cast<int>(kind));
        // A kind without an item gets no key at all, which also keeps front() off an empty list.
        // Clients must test for the key.
        if (found.empty()) continue;
        nlohmann::json station{{"level", found.front()->myItem->item_my_level}};
        PutPrice(station, found.front()->GetLevelUpPrice(1), cash);
        stations[name] = std::move(station);
    }
    return stations;
}

// One entry per floor, in the order of the scroll view's list. Without a list the answer is an
// empty array, not null.
nlohmann::json Floors() {
    nlohmann::json floors = nlohmann::json::array();
    auto* list = ScrollViewManager::SharedManager();
    if (!list) return floors;
    for (ContentItem* floor : list->myContents) {
        nlohmann::json f;
        const auto& data = floor->myIdleItemData;
        // A floor without item data still gets its entry, with 0 for the ids, so positions in the
        // array keep matching the list. Its price and affordable keys are then left out.
        f["id"] = data ? data->myItem->idle_my_item_id : 0;  // the floor's node name
        f["item"] = data ? data->myItem->idle_item_id : 0;
        f["level"] = floor->Level();
        f["box"] = Digits(floor->CurrentAmount());
        f["carried"] = Digits(floor->CurrentAmountPerDragon());
        // Two links can be null here, the item data and its product; either one gives 0.
        f["product"] = data && data->myProductData ? data->myProductData->productInfo->productid : 0;
        // What the floor's button asks now: the unlock, or the next level.
        if (data && AppDelegate::IsUserInfoLoaded())
            PutPrice(f,
                     floor->Level() <= 0 ? actions::UnlockTermsOf(*data, floor->itemNoIndex + 1).price
                                         : data->GetLevelUpPrice(1),
                     Cash());
        floors.push_back(std::move(f));
    }
    return floors;
}

}  // namespace

nlohmann::json GameSession::State() {
    nlohmann::json state;
    const bool loaded = AppDelegate::IsUserInfoLoaded();
    // Before the save is loaded the cash is the string "0", not the number, so the field keeps one
    // type. The gems are a plain number in both cases.
    state["cash"] =
        loaded ? Digits(IdleResources::getInstance().amountOfIdleResource(static_cast<int>(ResourceIndex::cashIndex)))
               : "0";
    state["gems"] =
        loaded ? ResourcesData::sharedManager().AmountOfResources(static_cast<int>(ResourceIndex::bucksIndex)) : 0;
    state["tutorialIndex"] = loaded ? AppDelegate::sharedManager().tutorialIndex : 0;
    state["floors"] = Floors();
    // The storage, cart and elevator keys exist only while their managers do, so their absence
    // means that part of the scene is not there.
    if (auto* top = TopCellManager::SharedManager()) {
        state["storage"] = Digits(top->storageAmount);
        state["cart"] = Digits(top->cartAmount);
    }
    if (auto* elevator = IdleGameElevatorManager::SharedManager()) {
        state["elevator"] = {{"load", Digits(elevator->currentAmount)},
                             {"state", ElevatorStateName(elevator->myElevatorState)}};
    }
    state["boostEnd"] = BoostClock::GetBoostedTime();
    // These read the loaded game, so before that they are left out instead of being reported as
    // zero.
    if (loaded) {
        state["income"] = Digits(income::Shown());
        state["stations"] = Stations(Cash());
        state["resets"] = {{"taken", shaft_reset::Taken()}, {"multiplier", shaft_reset::Multiplier()}};
    }
    // Starts as an empty array so that a game without a UI answers [] here. Only direct children
    // of the canvas that are active themselves are named, in child order; an open panel nested
    // deeper would not show up.
    nlohmann::json panels = nlohmann::json::array();
    if (auto* ui = UIManager::SharedManager(); ui && ui->UiCanvas)
        for (const auto& panel : ui->UiCanvas->Children())
            if (panel->ActiveSelf()) panels.push_back(panel->Name());
    state["panels"] = panels;
    return state;
}
