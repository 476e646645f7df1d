/*
 * Builds the stations of the selected game from the database and answers what their levels cost
 * and yield. ReloadIdleItemData refills the hub's list from the progress rows, then creates rows
 * for catalogue stations that lack one; both go through AddIdleItemData, which keeps only stations
 * of the hub's selectedIdleGameId, so that must be set before a reload. The figure getters run
 * through SumForLevels or ValueForLevel, which cache what LevelGrowth computes from a station's
 * first level-up row. The Add and Remove calls change the progress row, store it and then swap the
 * attached manager or product data.
 */
#include "model/idle_item_data.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/app_delegate.h"
#include "core/big_number.h"
#include "core/clicker_calculation.h"
#include "core/enums.h"
#include "core/tuning.h"
#include "model/idle_manager_data.h"
#include "model/product_data.h"
#include "model/spare_columns.h"
#include "store/database_manager.h"
#include "store/idle_item.h"
#include "store/idle_item_level_up.h"
#include "store/idle_my_item.h"

namespace {

// The big number of a value column and its exponent column; a missing text is "0".
BigNumber Pair(const DbText& value, const DbText& exponent) {
    return ClickerCalculation::getNewVector(value.value_or("0"), exponent.value_or("0"));
}

BigNumber BaseOf(const DBIdleItemLevelUp& row, LevelFigure figure) {
    switch (figure) {
        case LevelFigure::LevelUpPrice: return Pair(row.level_up_price, row.level_up_price_exp);
        case LevelFigure::TotalExtraction: return Pair(row.total_reward, row.total_reward_exp);
        case LevelFigure::MiningSpeed: return Pair(row.mining_speed, row.mining_speed_exp);
        case LevelFigure::WorkerCapacity: return Pair(row.worker_capacity, row.worker_capacity_exp);
    }
    // Reached only by a value outside the four enumerators.
    return ZeroAmount();
}

bool IsFloor(const IdleItemData& item) { return item.itemInfo->item_type == static_cast<int>(type::typeCell); }

}  // namespace

// Members are initialized in the order the class declares them, so myItem must stay declared
// before itemInfo and allItemLevelUp, which both read its idle_item_id.
IdleItemData::IdleItemData(int my_item_id)
    : myItem(DBIdleMyItem::Create(my_item_id)),
      itemInfo(DBIdleItem::GetIdleItem(myItem->idle_item_id)),
      allItemLevelUp(DBIdleItemLevelUp::GetAllItemLevelUp(myItem->idle_item_id)) {
    // An id of 0 means none is assigned, and the pointer then stays null; the product below
    // follows the same rule.
    if (myItem->my_manager_id != 0) idleManagerData = IdleManagerData::GetIdleManagerData(myItem->my_manager_id);
    if (myItem->my_product_id != 0) myProductData = ProductData::GetProductData(myItem->my_product_id);
}

void IdleItemData::ReloadIdleItemData() {
    AppDelegate& hub = AppDelegate::sharedManager();
    hub.allIdleItemData.clear();
    for (std::int32_t id : DBIdleMyItem::SelectKeys(DatabaseManager::Document())) AddIdleItemData(id);

    bool floorExists = std::any_of(hub.allIdleItemData.begin(), hub.allIdleItemData.end(),
                                   [](const auto& item) { return IsFloor(*item); });

    const auto& catalogue = DBIdleItem::GetAllIdleItem();
    // With as many stations loaded as the catalogue holds, none can be missing, and the second
    // read of the progress rows is saved.
    if (hub.allIdleItemData.size() >= catalogue.size()) return;

    // The progress rows of every station, whichever game it belongs to, so that a station
    // of another game is never given a second row.
    const auto owned = DBIdleMyItem::Select(DatabaseManager::Document());
    for (const auto& station : catalogue) {
        const bool has = std::any_of(owned.begin(), owned.end(),
                                     [&](const auto& row) { return row->idle_item_id == station->idle_item_id; });
        if (has) continue;
        // Storage and warehouse start at level 1. The first floor created for a player without
        // floors gets 0, every later one -1: a catalogue of floor, floor, storage yields 0, -1, 1.
        int level = 1;
        if (station->item_type == static_cast<int>(type::typeCell)) {
            level = floorExists ? -1 : 0;
            floorExists = true;
        }
        CreateIdleItemInDatabase(station->idle_item_id, level);
    }
}

void IdleItemData::AddIdleItemData(int my_item_id) {
    AppDelegate& hub = AppDelegate::sharedManager();
    // The station is built before the game test because its game id is known only from the
    // catalogue row that the constructor looks up.
    auto item = std::make_shared<IdleItemData>(my_item_id);
    if (item->itemInfo->idle_game_id == hub.selectedIdleGameId) hub.allIdleItemData.push_back(std::move(item));
}

void IdleItemData::CreateIdleItemInDatabase(int item_id, int level) {
    auto row = DBIdleMyItem::Create();
    row->idle_item_id = item_id;
    row->item_my_level = level;
    row->time_stamp = 0;
    row->my_manager_id = 0;
    row->my_product_id = 0;
    row->box_cash = "0";
    row->box_cash_exp = "0";
    SetSpareColumnsToZero(*row);
    // The row has to be stored first, since AddIdleItemData builds the station anew from the row's
    // id.
    row->InsertIntoDatabase();
    AddIdleItemData(row->idle_my_item_id);
}

std::vector<std::shared_ptr<IdleItemData>> IdleItemData::GetAllIdleItemForType(int item_type) {
    std::vector<std::shared_ptr<IdleItemData>> found;
    for (const auto& item : AppDelegate::sharedManager().allIdleItemData)
        if (item->itemInfo->item_type == item_type) found.push_back(item);
    return found;
}

// Searches the loaded list only, so a station of another game gives null even if the player has a
// row for it.
std::shared_ptr<IdleItemData> IdleItemData::GetIdleItemForItem(int idle_item_id) {
    for (const auto& item : AppDelegate::sharedManager().allIdleItemData)
        if (item->itemInfo->idle_item_id == idle_item_id) return item;
    return nullptr;
}

BigNumber IdleItemData::ValueForLevel(LevelFigure figure, int levelId) const {
    const auto key = std::make_pair(figure, levelId);
    if (auto found = valuesByLevel.find(key); found != valuesByLevel.end()) return found->second;
    // If the computation throws, nothing is cached and the next call tries again.
    return valuesByLevel.emplace(key, ComputeValueForLevel(figure, levelId)).first->second;
}

BigNumber IdleItemData::ComputeValueForLevel(LevelFigure figure, int levelId) const {
    if (allItemLevelUp.empty()) {
        throw std::runtime_error("idle_item_level_up: station " + std::to_string(myItem->idle_item_id) +
                                 " has no level-up row");
    }
    // Only the first level-up row is used: it gives the base figures, and LevelGrowth derives the
    // requested level from them.
    const DBIdleItemLevelUp& row = *allItemLevelUp.front();
    const LevelGrowth::Base base{itemInfo->idle_item_id,
                                 IsFloor(*this),
                                 BaseOf(row, LevelFigure::LevelUpPrice),
                                 BaseOf(row, LevelFigure::TotalExtraction),
                                 BaseOf(row, LevelFigure::MiningSpeed),
                                 BaseOf(row, LevelFigure::WorkerCapacity)};
    return LevelGrowth::ValueAt(Tuning::Current(), base, figure, levelId);
}

BigNumber IdleItemData::SumForLevels(LevelFigure figure, int totalLevel) const {
    // The current level is part of the key, so after a level-up the sums are looked up under a new
    // key instead of returning those of the old level.
    const auto key = std::make_tuple(figure, myItem->item_my_level, totalLevel);
    if (auto found = sumsByLevel.find(key); found != sumsByLevel.end()) return found->second;
    BigNumber sum = ZeroAmount();
    // The current level counts as the first: at level 5 a total of 3 adds the values of levels 5,
    // 6 and 7. A total of 0 or less gives zero.
    for (int i = 0; i < totalLevel; ++i)
        sum = ClickerCalculation::addition(sum, ValueForLevel(figure, myItem->item_my_level + i));
    return sumsByLevel.emplace(key, std::move(sum)).first->second;
}

BigNumber IdleItemData::GetLevelUpPriceForLevel(int levelId) const {
    return ValueForLevel(LevelFigure::LevelUpPrice, levelId);
}
BigNumber IdleItemData::GetTotalExtractionForLevel(int levelId) const {
    return ValueForLevel(LevelFigure::TotalExtraction, levelId);
}
BigNumber IdleItemData::GetMiningSpeedForLevel(int levelId) const {
    return ValueForLevel(LevelFigure::MiningSpeed, levelId);
}
BigNumber IdleItemData::GetWorkerCapacityForLevel(int levelId) const {
    return ValueForLevel(LevelFigure::WorkerCapacity, levelId);
}

BigNumber IdleItemData::GetLevelUpPrice(int totalLevel) const {
    return SumForLevels(LevelFigure::LevelUpPrice, totalLevel);
}
BigNumber IdleItemData::GetTotalExtraction(int totalLevel) const {
    return SumForLevels(LevelFigure::TotalExtraction, totalLevel);
}
BigNumber IdleItemData::GetMiningSpeed(int totalLevel) const {
    return SumForLevels(LevelFigure::MiningSpeed, totalLevel);
}
BigNumber IdleItemData::GetWorkerCapacity(int totalLevel) const {
    return SumForLevels(LevelFigure::WorkerCapacity, totalLevel);
}

// Passing 0 detaches the manager, which is how RemoveManagerData works. The id in the row and the
// attached object must change together, as readers may use either one.
void IdleItemData::AddManagerData(int my_manager_id) {
    myItem->my_manager_id = my_manager_id;
    myItem->UpdateDatabase();
    idleManagerData = my_manager_id != 0 ? IdleManagerData::GetIdleManagerData(my_manager_id) : nullptr;
}

void IdleItemData::RemoveManagerData() { AddManagerData(0); }

// Works like AddManagerData, with 0 detaching the product. The guide reads my_product_id from the
// row to tell whether a floor has its creature.
void IdleItemData::AddProductData(int my_product_id) {
    myItem->my_product_id = my_product_id;
    myItem->UpdateDatabase();
    myProductData = my_product_id != 0 ? ProductData::GetProductData(my_product_id) : nullptr;
}

void IdleItemData::RemoveProductData() { AddProductData(0); }
