/*
 * Checks the creatures a player can own: buying one for a floor, keeping an egg, reloading them
 * from the save, repairing their skills, and lining up teams and opponents. A purchase reads the
 * remembered station position, writes a creature row and a fighter row, and links the new creature
 * to that floor. Most checks then read the save file directly, so memory and disk are both
 * covered. Two numbers must be kept apart: the catalogue number, such as 2810, and the number of
 * the owned row, which the purchase returns.
 */
#include "model/product_data.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/big_number.h"
#include "core/constants.h"
#include "game_fixture.h"
#include "model/idle_item_data.h"
#include "model/income.h"
#include "store/idle_item.h"
#include "store/my_fighter.h"
#include "store/my_product.h"
#include "store/product_info.h"

namespace {

using modeltest::ExecuteSql;
using modeltest::QueryInt;

class ProductDataTest : public modeltest::GameFixture {
  protected:
    void SetUp() override {
        PackageSmallGame();
        Start(true);
    }
    // What the floor's buy button and the shop do: remember the floor, then create.
    static int BuyForFloor(int floorIndex, int productId) {
        // Warehouse and storage hold positions 0 and 1 of the station list, so floor index 0,
        // station 3001, is at position 2.
        AppDelegate::sharedManager().selectedIdleItemDataIndex = floorIndex + 2;
        // The third argument becomes the creature's saved level: 1 for a bought creature, 0 for an
        // egg.
        return ProductData::CreateProductInDatabase(productId, false, 1, "");
    }
    static std::vector<int> NotOwnedIds() {
        std::vector<int> ids;
        for (const auto& info : ProductData::GetAllNotBuyProduct()) ids.push_back(info->productid);
        return ids;
    }
    static int FloorCreature(int idle_item_id) {
        const auto floor = IdleItemData::GetIdleItemForItem(idle_item_id);
        // No catalogue number is 0, so 0 can stand for an empty floor.
        return floor->myProductData ? floor->myProductData->productInfo->productid : 0;
    }
    std::string SavedText(const std::string& sql) const {
        sqlite3* db = nullptr;
        sqlite3_open(SaveFile().c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        // Stays when the query fails or finds no row, so a missing row cannot pass for an expected
        // value.
        std::string text = "<none>";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The text belongs to the statement and is gone once that is finalized, so it has been
        // copied into the string before.
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return text;
    }
};

TEST_F(ProductDataTest, ANewPlayerOwnsNothingAndEveryLoadedCreatureIsOffered) {
    const AppDelegate& hub = AppDelegate::sharedManager();
    EXPECT_TRUE(hub.allProductData.empty());
    EXPECT_TRUE(hub.allResearchProductData.empty());
    EXPECT_EQ(NotOwnedIds(), (std::vector<int>{2808, 2810, 2812, 2820})) << "level 47 is never loaded";
    for (const auto& item : hub.allIdleItemData) EXPECT_EQ(item->myProductData, nullptr);
    EXPECT_EQ(ProductData::GetSelectedProductData(), nullptr);
    // With nothing owned the index is 0 although there is no selected creature, so it must not be
    // read as a sign that one exists.
    EXPECT_EQ(ProductData::GetSelectedProductIndex(), 0);
}

TEST_F(ProductDataTest, ABoughtCreatureStandsOnTheFloorThatOpenedTheShop) {
    const int owned = BuyForFloor(2, 2810);  // the third floor: position 4 of the items
    const AppDelegate& hub = AppDelegate::sharedManager();
    ASSERT_EQ(hub.allProductData.size(), 1u);
    EXPECT_EQ(hub.allIdleItemData[4]->itemInfo->idle_item_id, 3003);
    // The floor and the list of owned creatures hold the same object, not two copies.
    EXPECT_EQ(hub.allIdleItemData[4]->myProductData, hub.allProductData[0]);
    for (int other : {3001, 3002, 3004}) EXPECT_EQ(FloorCreature(other), 0) << other;
    // The station's row stores the number of the owned row, not the catalogue number 2810.
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT my_product_id FROM idle_my_item WHERE idle_item_id = 3003"), owned);
    EXPECT_EQ(NotOwnedIds(), (std::vector<int>{2808, 2812, 2820}));
    EXPECT_TRUE(ProductData::IsMyProductById(2810));
    EXPECT_EQ(ProductData::getObjectAtIndex(hub.allProductData[0]), 0);
    EXPECT_EQ(ProductData::getObjectAtIndex(nullptr), -1);

    const std::string row = " FROM my_product WHERE my_productid = " + std::to_string(owned);
    // The string built above leaves out the column, so each check puts its own in front.
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT screenid" + row), 1);
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT my_level" + row), 1);
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT time_stamp" + row), 0);
    EXPECT_EQ(SavedText("SELECT my_name" + row), "Frost");
    EXPECT_EQ(SavedText("SELECT c1" + row), "0");
    const std::string fighter = " FROM my_fighter WHERE my_productid = " + std::to_string(owned);
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT ownership" + fighter), 1);
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT battleid" + fighter), 0);
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT fighter_level" + fighter), 1);
    // Each entry is a skill and its flag; a new creature has only the first flag set.
    EXPECT_EQ(SavedText("SELECT skills" + fighter), "201-1,202-0,203-0");
    EXPECT_EQ(SavedText("SELECT team_info" + fighter), "1,1,0") << "the first creature joins the team";

    BuyForFloor(0, 2808);
    EXPECT_EQ(FloorCreature(3001), 2808);
    EXPECT_EQ(SavedText("SELECT team_info FROM my_fighter WHERE productid = 2808"), "0") << "only the first";

    // After a restart the floors have to find their creatures again from the saved row numbers
    // alone.
    Restart();
    EXPECT_EQ(FloorCreature(3003), 2810);
    EXPECT_EQ(FloorCreature(3001), 2808);
    EXPECT_EQ(NotOwnedIds(), (std::vector<int>{2812, 2820}));
}

TEST_F(ProductDataTest, ABuyWithNoFloorAtTheRememberedPositionWritesNothing) {
    // Six stations take positions 0 to 5, so these are the first position past the end and the one
    // before the start.
    for (int position : {6, -1}) {
        AppDelegate::sharedManager().selectedIdleItemDataIndex = position;
        EXPECT_THROW(ProductData::CreateProductInDatabase(2810, false, 1, ""), std::out_of_range) << position;
    }
    // The position has to be checked before the first insert. Checked later, the player would own
    // a creature that stands nowhere, and it would no longer be offered.
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT COUNT(*) FROM my_product"), 0);
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT COUNT(*) FROM my_fighter"), 0);
    EXPECT_EQ(NotOwnedIds().size(), 4u);
}

TEST_F(ProductDataTest, AnEggIsOwnedButNeitherHatchedNorPlaced) {
    // The egg's row records the time it was created, so the clock is set to a known value first.
    clock.Set(1750000500);
    // Points at a real floor, so the egg is left off it because it is an egg and not for want of a
    // place.
    AppDelegate::sharedManager().selectedIdleItemDataIndex = 2;
    const int egg = ProductData::CreateProductInDatabase(2812, true, 0, "");
    const AppDelegate& hub = AppDelegate::sharedManager();
    EXPECT_TRUE(hub.allProductData.empty());
    // Eggs are kept in a list of their own; code that walks only the hatched creatures misses
    // them.
    ASSERT_EQ(hub.allResearchProductData.size(), 1u);
    EXPECT_EQ(ProductData::GetProductDataForProductId(2812), nullptr) << "hatched creatures only";
    // The count takes in eggs, unlike the lookup just above, which finds hatched creatures only.
    EXPECT_EQ(ProductData::TotalActiveProductCount(2812), 1);
    EXPECT_EQ(FloorCreature(3001), 0);
    const std::string row = " FROM my_product WHERE my_productid = " + std::to_string(egg);
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT my_level" + row), 0);
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT time_stamp" + row), 1750000500);
    EXPECT_EQ(SavedText("SELECT c1" + row), "0,1");
    Restart();
    EXPECT_EQ(NotOwnedIds(), (std::vector<int>{2808, 2810, 2820})) << "an egg counts as owned";
}

TEST_F(ProductDataTest, ACreatureWhoseCatalogueRowIsGoneIsNotLoaded) {
    BuyForFloor(0, 2810);
    // The creature's catalogue is a database apart from the save, so the owned row stays while the
    // row it refers to disappears.
    ExecuteSql(DataPath() / "scores-A.sqlite", "DELETE FROM product_info WHERE productid = 2810");
    Restart(false);
    EXPECT_TRUE(AppDelegate::sharedManager().allProductData.empty());
    EXPECT_EQ(IdleItemData::GetIdleItemForItem(3001)->myProductData, nullptr);
    // The floor is left without a creature, and such a floor mines nothing.
    EXPECT_EQ(income::Rate(), ZeroAmount());
}

TEST_F(ProductDataTest, TheSelectedCreatureFallsBackToTheFirstOwned) {
    BuyForFloor(0, 2810);
    BuyForFloor(1, 2812);
    // The preference holds a catalogue number, and nothing stops it from naming a creature the
    // player does not have.
    engine::Prefs::SetInt(Constants::SelectedProdcutId, 2808);  // not owned
    ASSERT_NE(ProductData::GetSelectedProductData(), nullptr);
    EXPECT_EQ(ProductData::GetSelectedProductData()->productInfo->productid, 2810);
    engine::Prefs::SetInt(Constants::SelectedProdcutId, 2812);
    EXPECT_EQ(ProductData::GetSelectedProductData()->productInfo->productid, 2812);
    EXPECT_EQ(ProductData::GetSelectedProductIndex(), AppDelegate::sharedManager().GetProductIndex(2812));
    // The index is not the position among the owned creatures, where 2812 is second and would be
    // 1.
    EXPECT_EQ(ProductData::GetSelectedProductIndex(), 2) << "after the one reachable unowned creature";
}

TEST_F(ProductDataTest, IncompleteSkillListsAreRebuiltOnLoad) {
    const int frost = BuyForFloor(0, 2810);
    const int moss = BuyForFloor(1, 2812);
    const std::string frostRow = "my_fighter WHERE my_productid = " + std::to_string(frost);
    const std::string mossRow = "my_fighter WHERE my_productid = " + std::to_string(moss);
    // A list is kept only if it has all three entries, each with a skill other than 0 and a flag.
    // The cases break one of these at a time: an entry too few, a skill of 0, an entry without its
    // flag.
    const struct {
        const char* stored;
        const char* afterLoad;
    } cases[] = {
        {"201-1,202-0,203-0", "201-1,202-0,203-0"},
        {"301-0,302-1,303-1", "301-0,302-1,303-1"},  // complete lists keep their flags
        {"201-1,202-0", "8001-1,8001-0,8001-0"},
        {"0-1,202-0,203-0", "8001-1,8001-0,8001-0"},
        {"201-1,202,203-0", "8001-1,8001-0,8001-0"},
        {"", "8001-1,8001-0,8001-0"},
    };
    for (const auto& c : cases) {
        // Every case overwrites the stored list, so the repair made for one case is not the input
        // of the next.
        ExecuteSql(SaveFile(), "UPDATE my_fighter SET skills = '" + std::string(c.stored) +
                                   "' WHERE my_productid = " + std::to_string(frost));
        Restart();
        EXPECT_EQ(SavedText("SELECT skills FROM " + frostRow), c.afterLoad) << c.stored;
    }
    // A creature whose catalogue lists no skills ("0") is always rebuilt from that list.
    EXPECT_EQ(SavedText("SELECT skills FROM " + mossRow), "8001-1");
}

TEST_F(ProductDataTest, DomainBPlayersGetDomainBsCreatures) {
    // The setup has already started a game for the other domain. It is ended and its data folder
    // emptied, so that the new start cannot pick up the creatures already there.
    ResetGame();
    // The domain has to be set before the start, which chooses the creatures to load by it.
    engine::Prefs::SetInt(Constants::domainId, 4);
    std::filesystem::remove_all(DataPath());
    std::filesystem::create_directories(DataPath());
    Start(true);
    for (const auto& info : ProductData::GetAllNotBuyProduct())
        EXPECT_EQ(info->product_name->substr(0, 2), "B ") << info->productid;
}

TEST_F(ProductDataTest, OpponentsAreFighterRowsOfTheirBattleAlone) {
    BuyForFloor(0, 2808);
    // The arguments are the catalogue number, the battle and the fighter's level.
    const auto frost = ProductData::CreateOpponentFighterInDatabase(2810, 4, 7);
    ProductData::CreateOpponentFighterInDatabase(2808, 5, 1);
    ProductData::CreateOpponentFighterInDatabase(2820, 4, 2);
    const std::string row = " FROM my_fighter WHERE my_fighterid = " + std::to_string(frost->my_fighterid);
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT ownership" + row), 2);
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT battleid" + row), 4);
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT my_productid" + row), 0) << "an opponent is no owned creature";
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT fighter_level" + row), 7);
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT power" + row), 20);
    EXPECT_EQ(SavedText("SELECT skills" + row), "201-1,202-0,203-0");
    // Joins the two columns, so one comparison shows that each of them is 0.
    EXPECT_EQ(SavedText("SELECT team_info || equipment" + row), "00");

    std::vector<int> creatures;
    for (const auto& opponent : ProductData::GetOpponentFighterList(4)) creatures.push_back(opponent->productid);
    // Rows of battle 5 and the player's own fighter are left out, and the rest come in the order
    // they were created.
    EXPECT_EQ(creatures, (std::vector<int>{2810, 2820}));
    EXPECT_TRUE(ProductData::GetOpponentFighterList(0).empty()) << "the player's own fighters are in battle 0";

    // The lookup for bought creatures falls back to the start creature; an opponent may not.
    EXPECT_THROW(ProductData::CreateOpponentFighterInDatabase(5555, 4, 1), std::invalid_argument);
    // One fighter of the player and three opponents; the refused call has left no row behind.
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT COUNT(*) FROM my_fighter"), 4);
}

TEST_F(ProductDataTest, TheTeamOfABattleTypeInLineUpOrder) {
    BuyForFloor(0, 2808);  // joins team 1 at position 0
    BuyForFloor(1, 2810);
    BuyForFloor(2, 2812);
    const auto& owned = AppDelegate::sharedManager().allProductData;
    // The second creature bought stands last and the third in the middle, so sorting by purchase
    // would give another order than the line-up.
    owned[1]->myFighter->AddFighterInTeam(1, 2);
    owned[2]->myFighter->AddFighterInTeam(1, 1);
    // A creature can be in the teams of several battle types at once, with a position of its own
    // in each.
    owned[2]->myFighter->AddFighterInTeam(2, 0);
    auto team = [](int battleType) {
        std::vector<int> ids;
        for (const auto& product : ProductData::GetFighterList(battleType))
            ids.push_back(product->productInfo->productid);
        return ids;
    };
    EXPECT_EQ(team(1), (std::vector<int>{2808, 2812, 2810}));
    EXPECT_EQ(team(2), (std::vector<int>{2812}));
    // Only the team of this battle type loses the creature; it stays owned and the others keep
    // their order.
    owned[1]->myFighter->RemoveFighterFromTeam(1);
    EXPECT_EQ(team(1), (std::vector<int>{2808, 2812}));
    // A battle type nobody was added to gives an empty team and not an error.
    EXPECT_TRUE(team(3).empty());
}

}  // namespace
