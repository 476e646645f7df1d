/*
 * Checks how stations are loaded, how their prices and outputs follow from the level, and how a
 * station refers to its manager. Every test begins with a new game on the small packaged
 * catalogue. Levels are then changed either on the loaded station, which takes effect at once, or
 * by SQL in the save file, which the game sees only after a restart. Figures are compared as pairs
 * of digits and a power of ten, so the written form counts as well as the value.
 */
#include "model/idle_item_data.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/big_number.h"
#include "core/clicker_calculation.h"
#include "game_fixture.h"
#include "model/idle_manager_data.h"
#include "store/idle_item.h"
#include "store/idle_manager.h"
#include "store/idle_my_item.h"
#include "store/idle_my_manager.h"

namespace {

using modeltest::ExecuteSql;
using modeltest::QueryInt;

class IdleItemDataTest : public modeltest::GameFixture {
  protected:
    void SetUp() override {
        // The catalogue has to be packaged before the start, which loads the stations from it.
        PackageSmallGame();
        Start(true);
    }
    static std::shared_ptr<IdleItemData> Item(int idle_item_id) {
        auto item = IdleItemData::GetIdleItemForItem(idle_item_id);
        // The tests use the result without a check, so a missing station ends the test with its
        // number in the message instead of a null pointer.
        if (!item) throw std::runtime_error("no station " + std::to_string(idle_item_id));
        return item;
    }
    // Puts a floor at a level, with or without a creature, in memory only.
    static void SetFloor(int idle_item_id, int level, int product) {
        Item(idle_item_id)->myItem->item_my_level = level;
        Item(idle_item_id)->myItem->my_product_id = product;
    }
};

TEST_F(IdleItemDataTest, FreshGameHasTopCellAtOneAndOnlyTheFirstFloorReady) {
    const auto& items = AppDelegate::sharedManager().allIdleItemData;
    std::vector<std::pair<int, int>> stations;
    // Pairs of station and level: 1 is at work, 0 is ready to be unlocked and -1 is locked. The
    // comparison also fixes the order, with warehouse and storage ahead of the floors; buying a
    // creature relies on it to turn a floor into a position.
    for (const auto& item : items) stations.emplace_back(item->itemInfo->idle_item_id, item->myItem->item_my_level);
    EXPECT_EQ(stations,
              (std::vector<std::pair<int, int>>{{1001, 1}, {2001, 1}, {3001, 0}, {3002, -1}, {3003, -1}, {3004, -1}}));
    for (const auto& item : items) {
        EXPECT_EQ(item->myItem->box_cash, "0");
        EXPECT_EQ(item->myItem->box_cash_exp, "0");
        EXPECT_EQ(item->myItem->c9, "0");
        EXPECT_EQ(item->myItem->my_product_id, 0);
        EXPECT_EQ(item->myProductData, nullptr);
    }
    EXPECT_TRUE(AppDelegate::sharedManager().allIdleManagerData.empty());
    EXPECT_EQ(IdleItemData::GetIdleItemForItem(9001), nullptr) << "station of another game";
    // The other game's station gets its row in the save all the same; it is only kept out of the
    // loaded list.
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT COUNT(*) FROM idle_my_item WHERE idle_item_id = 9001"), 1);

    const auto floors = IdleItemData::GetAllIdleItemForType(103);
    ASSERT_EQ(floors.size(), 4u);
    EXPECT_EQ(floors.front()->itemInfo->idle_item_id, 3001);
    EXPECT_EQ(IdleItemData::GetAllIdleItemForType(101).size(), 1u);

    // Reloads, in this process and in a new one, never add a second row per station.
    IdleItemData::ReloadIdleItemData();
    Restart();
    // Seven rows against six loaded stations: the seventh is 9001 of the other game.
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT COUNT(*) FROM idle_my_item"), 7);
    EXPECT_EQ(AppDelegate::sharedManager().allIdleItemData.size(), 6u);
}

TEST_F(IdleItemDataTest, ANewCatalogueStationJoinsLockedBehindTheFloorsThePlayerHas) {
    // The catalogue tables are in the save file as well, so a row added here is a new station at
    // the next start. It gets a level-up row too, because figures cannot be worked out without
    // one.
    ExecuteSql(SaveFile(),
               "INSERT INTO idle_item (idle_item_id, idle_game_id, item_type, item_disable, item_order) "
               "VALUES (3005, 1, 103, 0, 5);"
               "INSERT INTO idle_item_level_up (idle_item_id, level_up_price, level_up_price_exp) "
               "VALUES (3005, '1', '0');");
    Restart();
    EXPECT_EQ(Item(3005)->myItem->item_my_level, -1);
    EXPECT_EQ(Item(3001)->myItem->item_my_level, 0) << "the player's floors keep their state";
}

struct FigureCase {
    int station;
    int level;
    // A pointer to the method under test, so that one table and one loop serve all four figures.
    BigNumber (IdleItemData::*figure)(int) const;
    // Digits and power of ten: 6 with 3 stands for 6000.
    BigNumber expected;
};

TEST_F(IdleItemDataTest, FiguresGrowByTheStationsFactorAndDivideOnlyTheValue) {
    using I = IdleItemData;
    // A figure is the base times a whole percentage over 100, with the fraction dropped at once. A
    // load is built from the speed already cut: 7 × 235 / 100 is 16, and 16 × 60 / 7 gives 137.
    // The doubling at level 25 also comes after the cut: 7 × 984 / 100 is 68, doubled 136, where
    // doubling first would give 137.
    const FigureCase cases[] = {
        // other floors: 1.16 price, 1.1 speed and extraction, a load of the base row's digs
        {3002, 1, &I::GetLevelUpPriceForLevel, {"100", "0"}},
        {3002, 3, &I::GetLevelUpPriceForLevel, {"134", "0"}},
        {3002, 10, &I::GetLevelUpPriceForLevel, {"380", "0"}},
        {3002, 4, &I::GetTotalExtractionForLevel, {"39", "0"}},   // 30 × 133 / 100
        {3002, 5, &I::GetMiningSpeedForLevel, {"10", "0"}},       // 7 × 146 / 100
        {3002, 10, &I::GetWorkerCapacityForLevel, {"137", "0"}},  // 16 a dig × 60 / 7
        {3001, 10, &I::GetWorkerCapacityForLevel, {"88", "0"}},   // 11 a dig × 8 digs
        // the milestone level 25 doubles the output, not the price
        {3002, 24, &I::GetMiningSpeedForLevel, {"62", "0"}},       // 7 × 895 / 100
        {3002, 25, &I::GetMiningSpeedForLevel, {"136", "0"}},      // 7 × 984 / 100 × 2
        {3002, 25, &I::GetTotalExtractionForLevel, {"590", "0"}},  // 30 × 984 / 100 × 2
        {3001, 25, &I::GetWorkerCapacityForLevel, {"784", "0"}},   // 98 a dig × 8 digs
        {3002, 25, &I::GetLevelUpPriceForLevel, {"3523", "0"}},    // 100 × 3523 / 100
        // the first floor: 1.33 price; its second level-up row is ignored
        {3001, 2, &I::GetLevelUpPriceForLevel, {"133", "0"}},
        {3001, 3, &I::GetTotalExtractionForLevel, {"24", "0"}},
        {3001, 2, &I::GetMiningSpeedForLevel, {"5", "0"}},  // 5 × 110 / 100
        // warehouse and storage: 1.2 price, 1.33 speed, extraction and capacity
        {1001, 5, &I::GetLevelUpPriceForLevel, {"414", "0"}},
        {1001, 10, &I::GetTotalExtractionForLevel, {"13020", "0"}},
        {1001, 3, &I::GetMiningSpeedForLevel, {"17", "0"}},
        {1001, 4, &I::GetWorkerCapacityForLevel, {"705", "0"}},
        {2001, 2, &I::GetLevelUpPriceForLevel, {"180", "0"}},
        // a base with an exponent keeps only the leading digits: 5e3 × 134 = 670e3, then 6e3
        {3003, 3, &I::GetLevelUpPriceForLevel, {"6", "3"}},
        {3003, 1, &I::GetTotalExtractionForLevel, {"7", "3"}},
        // levels of 1 and below are the base itself
        {3002, 0, &I::GetLevelUpPriceForLevel, {"100", "0"}},
        {3002, -1, &I::GetTotalExtractionForLevel, {"30", "0"}},
    };
    for (const FigureCase& c : cases) {
        // The plain pointer is taken out because shared_ptr has no operator for calling through a
        // pointer to member.
        EXPECT_EQ((Item(c.station).get()->*c.figure)(c.level), c.expected)
            << "station " << c.station << " level " << c.level;
    }
    // Far past level 61, where a 32-bit percentage would stop, every level still grows.
    for (auto [station, level] :
         {std::pair{2001, 61}, std::pair{2001, 62}, std::pair{2001, 300}, std::pair{3002, 115}, std::pair{3002, 400}}) {
        // The levels lie around the point where a percentage leaves 32 bits: 61 for the storage's
        // capacity at 1.33, 115 for the floor's price at 1.16. Comparing neighbours would show a
        // figure that stops growing or wraps round.
        const auto& item = *Item(station);
        EXPECT_TRUE(ClickerCalculation::isSmaller(item.GetWorkerCapacityForLevel(level - 1),
                                                  item.GetWorkerCapacityForLevel(level)))
            << "station " << station << " level " << level;
        EXPECT_TRUE(
            ClickerCalculation::isSmaller(item.GetLevelUpPriceForLevel(level - 1), item.GetLevelUpPriceForLevel(level)))
            << "station " << station << " level " << level;
    }
}

TEST_F(IdleItemDataTest, SumsRunFromTheCurrentLevel) {
    const auto floor = Item(3002);
    // A sum over n levels takes the current level and the n - 1 after it, so from level 3 two
    // level-ups cost the prices of levels 3 and 4.
    floor->myItem->item_my_level = 3;
    // No levels asked for is an empty sum, zero, and not the price of the current level.
    EXPECT_EQ(floor->GetLevelUpPrice(0), (BigNumber{"0", "0"}));
    EXPECT_EQ(floor->GetTotalExtraction(0), (BigNumber{"0", "0"}));
    EXPECT_EQ(floor->GetLevelUpPrice(1), (BigNumber{"134", "0"}));
    EXPECT_EQ(floor->GetLevelUpPrice(2), (BigNumber{"290", "0"}));   // 134 + 156
    // Each level is cut to a whole number before it is added: 8.47, 9.31 and 10.22 count as 8, 9
    // and 10.
    EXPECT_EQ(floor->GetMiningSpeed(3), (BigNumber{"27", "0"}));     // 8 + 9 + 10
    EXPECT_EQ(floor->GetWorkerCapacity(1), (BigNumber{"68", "0"}));  // 8 a dig × 60 / 7
    const auto top = Item(1001);
    EXPECT_EQ(top->GetLevelUpPrice(1), (BigNumber{"200", "0"})) << "level 1 costs its base price";
}

TEST_F(IdleItemDataTest, AStationWithoutLevelUpRowsIsAClearError) {
    ExecuteSql(SaveFile(), "DELETE FROM idle_item_level_up WHERE idle_item_id = 3004");
    // The restart still succeeds: the missing rows matter only when a figure of that station is
    // asked for.
    Restart();
    try {
        Item(3004)->GetLevelUpPriceForLevel(1);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("3004"), std::string::npos) << e.what();
    }
    // A sum is written out in full, 5000 with no power of ten, where the figure of a single level
    // keeps the short form of its base.
    EXPECT_EQ(Item(3003)->GetLevelUpPrice(1), (BigNumber{"5000", "0"})) << "other stations unaffected";
}

TEST_F(IdleItemDataTest, ManagerAndCreatureReferencesAreWrittenToTheRow) {
    const auto floor = Item(3001);
    // The number goes into the row even when no loaded manager has it; only the link in memory
    // stays empty.
    floor->AddManagerData(77);
    EXPECT_EQ(floor->idleManagerData, nullptr) << "no such manager loaded";
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT my_manager_id FROM idle_my_item WHERE idle_item_id = 3001"), 77);

    IdleManagerData::CreateIdleManagerInDatabase(1);
    auto& managers = AppDelegate::sharedManager().allIdleManagerData;
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers[0]->managerInfo->manager_name, "Foreman");
    EXPECT_EQ(managers[0]->myManager->manager_level, 1);
    const int hired = managers[0]->myManager->my_manager_id;
    // A zero in the station's row means no manager, so a hired one must have another number to be
    // told apart.
    ASSERT_NE(hired, 0);
    floor->AddManagerData(hired);
    // Station and manager list share one object, so a change to the manager is seen through both.
    EXPECT_EQ(floor->idleManagerData, managers[0]);

    // Managers load after the stations, so a new process finds the reference only on the
    // following reload.
    Restart();
    // The station is looked up again because the restart loaded new objects; the one held from
    // before no longer belongs to the running game.
    EXPECT_EQ(Item(3001)->idleManagerData, nullptr);
    EXPECT_EQ(AppDelegate::sharedManager().allIdleManagerData.size(), 1u);
    AppDelegate::sharedManager().LoadUserInfo(false);
    ASSERT_NE(Item(3001)->idleManagerData, nullptr);
    EXPECT_EQ(Item(3001)->idleManagerData->myManager->my_manager_id, hired);

    Item(3001)->RemoveManagerData();
    EXPECT_EQ(Item(3001)->idleManagerData, nullptr);
    // Removing clears the row as well as the link; otherwise a later reload would bring the
    // manager back.
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT my_manager_id FROM idle_my_item WHERE idle_item_id = 3001"), 0);
}

}  // namespace
