// The operations of the legacy wrappers that differ from the record pattern.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/battle_info.h"
#include "store/database_manager.h"
#include "store/farm_info.h"
#include "store/map_info.h"
#include "store/my_battle.h"
#include "store/my_farm.h"
#include "store/my_map.h"
#include "store/my_products_land.h"
#include "store/my_quest.h"
#include "store/products_land.h"
#include "store/quest_info.h"
#include "store/screens.h"
#include "store_fixture.h"

namespace {

// Player rows whose keys and catalogue ids differ, so a lookup on the wrong column
// answers another row. Catalogue lists live in the domain file; the progress file holds
// other rows, which only the single-row lookups may find.
constexpr const char* kProgress = R"sql(
INSERT INTO my_farm (my_farmid, farm_id, my_level) VALUES (1, 3, 10), (2, 1, 20), (3, 1, 30);
INSERT INTO my_map (my_mapid, map_id, is_unlock) VALUES (1, 2, 1), (2, 1, 1);
INSERT INTO my_battle (my_battleid, battleid, is_claim) VALUES (1, 2, 0), (2, 1, 0);
INSERT INTO my_quest (my_quest_id, quest_id, quest_current_step) VALUES (1, 2, 10), (2, 1, 20);
INSERT INTO map_info (map_id, map_name, category) VALUES (5, 'progress map', 1);
INSERT INTO products_land (products_landid, elementid, level_id) VALUES (1, 2, 3), (2, 1, 1), (3, 2, 2);
INSERT INTO my_products_land (my_product_landid, product_landid) VALUES (1, 3), (2, 2), (3, 1);
)sql";
// Rows go in out of key order, so a list that merely follows insertion order fails. Map 2 has
// another category and battle 20 another map, which gives the filtered lists something to leave
// out.
constexpr const char* kCatalogue = R"sql(
INSERT INTO map_info (map_id, map_name, category) VALUES (3, 'c', 1), (1, 'a', 1), (2, 'b', 1094);
INSERT INTO battle_info (battle_id, map_id) VALUES (30, 1), (10, 1), (20, 2);
INSERT INTO farm_info (farm_id, farm_type) VALUES (1, 1), (2, 2), (3, 1);
INSERT INTO quest_info (quest_id, quest_level, quest_order) VALUES (1, 2, 1), (2, 1, 2), (3, 1, 1), (4, 2, 0);
)sql";

class LegacyTablesTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        Package(kProgress, kCatalogue);
        OpenStore();
    }
    // Writes to the file over a connection of its own, past the record classes, while the store is
    // open.
    void ExecProgress(const std::string& sql) { Exec(DataFile("scores.sqlite"), sql); }
    // Reduces a list of records to one integer member, so that content and order can be compared
    // in a single step. Smart pointers have no ->* operator, hence the dereference before the
    // member is picked.
    template <class List, class Key>
    static std::vector<int> Keys(const List& list, Key key) {
        std::vector<int> keys;
        for (const auto& record : list) keys.push_back((*record).*key);
        return keys;
    }
};

TEST_F(LegacyTablesTest, PlayerRowsByTheirKeyOrByTheirCatalogueId) {
    // Farms 2 and 3 both have farm_id 1; the later row is the one returned.
    EXPECT_EQ(DBMyFarm::Create(1)->my_farmid, 3) << "by farm_id, the last row read winning";
    EXPECT_EQ(DBMyFarm::Create(3)->my_level, 10);
    // No row has farm_id 2, so the answer is a record with key 0, not a null pointer.
    EXPECT_EQ(DBMyFarm::Create(2)->my_farmid, 0);
    EXPECT_EQ(DBMyFarm::CreateByMyFarmId(1)->farm_id, 3);

    // The flag chooses the column: true looks up the player's own key, false the catalogue id. Row
    // (1, 2) answers the first call with map_id 2, row (2, 1) the second with my_mapid 2. Battles
    // and quests below follow the same pattern.
    EXPECT_EQ(DBMyMap::Create(1, true)->map_id, 2);
    EXPECT_EQ(DBMyMap::Create(1, false)->my_mapid, 2);
    EXPECT_EQ(DBMyBattle::Create(1, true)->battleid, 2);
    EXPECT_EQ(DBMyBattle::Create(1, false)->my_battleid, 2);
    EXPECT_EQ(DBMyQuest::Create(1, true)->quest_current_step, 10);
    EXPECT_EQ(DBMyQuest::Create(1, false)->quest_current_step, 20);

    // New rows: the key is kept in the record, or answered.
    auto battle = DBMyBattle::Create();
    battle->SetDefaultValue();
    EXPECT_EQ(battle->c9, "0");
    battle->battleid = 9;
    battle->InsertIntoDatabase();
    // The insert put the new key into the record; had it stayed 0, this lookup would not find the
    // row.
    EXPECT_EQ(DBMyBattle::Create(battle->my_battleid, true)->battleid, 9);
    auto quest = DBMyQuest::Create();
    quest->quest_id = 9;
    quest->InsertIntoDatabase();
    EXPECT_EQ(DBMyQuest::Create(quest->my_quest_id, true)->quest_id, 9);
    auto map = DBMyMap::Create();
    map->map_id = 9;
    // Here the key is taken from the return value of the insert, as it is for the screen below.
    EXPECT_EQ(DBMyMap::Create(map->InsertIntoDatabase(), true)->map_id, 9);
    auto screen = DBScreenInfo::Create();
    screen->screen_name = std::string("Isle");
    EXPECT_EQ(DBScreenInfo::Create(screen->InsertIntoDatabase())->screen_name, "Isle");
}

TEST_F(LegacyTablesTest, NextUnlockMapIsTheLastLockedRow) {
    // In the first case rows 2 and 3 are both locked and 3 is expected, so a search that stops at
    // the first locked row fails.
    const struct {
        const char* name;
        const char* unlocks;  // is_unlock of my_mapid 1, 2, 3, 4
        int expected;         // my_mapid, 0 for none
    } cases[] = {
        {"two locked between open ones", "1,0,0,1", 3},
        {"only the first locked", "0,1,1,1", 1},
        {"only the last locked", "1,1,1,0", 4},
        {"every map unlocked", "1,1,1,1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string u = c.unlocks;
        // The digits sit at offsets 0, 2, 4 and 6 of the text, with commas between them. In each
        // row my_mapid and map_id add up to 8, so map 3 carries map_id 5.
        ExecProgress("DELETE FROM my_map; INSERT INTO my_map (my_mapid, map_id, is_unlock) VALUES (1, 7, " +
                     u.substr(0, 1) + "), (2, 6, " + u.substr(2, 1) + "), (3, 5, " + u.substr(4, 1) + "), (4, 4, " +
                     u.substr(6, 1) + ")");
        const auto next = DBMyMap::GetNextUnlockMyMap();
        // With nothing locked the result is null, unlike the lookups by key, which answer an empty
        // record.
        EXPECT_EQ(next ? next->my_mapid : 0, c.expected);
        if (next) {
            EXPECT_EQ(next->map_id, 8 - c.expected) << "the whole row is loaded";
        }
    }
}

TEST_F(LegacyTablesTest, FirstTimeUntilABattleIsClaimed) {
    // Both packaged battles start with is_claim 0; claiming one of the two is enough to end the
    // first time.
    EXPECT_TRUE(DBMyBattle::IsFirstTime());
    auto battle = DBMyBattle::Create(2, true);
    battle->is_claim = 1;
    battle->UpdateDatabase();
    EXPECT_FALSE(DBMyBattle::IsFirstTime());
}

TEST_F(LegacyTablesTest, CatalogueListsComeFromTheDomainFileInTheirOrder) {
    // Map 5 exists in the progress file alone, so its absence shows that the list was read from
    // the catalogue.
    EXPECT_EQ(Keys(DBMapInfo::GetAllMapInfo(), &DBMapInfo::map_id), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Keys(DBMapInfo::GetAllMapInfo(1), &DBMapInfo::map_id), (std::vector<int>{1, 3}));
    EXPECT_EQ(DBMapInfo::GetMapInfo(3)->map_name, "c");
    EXPECT_EQ(DBMapInfo::GetMapInfo(5)->map_name, "progress map") << "a map outside the list is read singly";
    EXPECT_EQ(DBMapInfo::GetMapInfo(9)->map_id, 0);

    // Battles 30 and 10 belong to map 1 and come back sorted by battle_id, not as inserted.
    EXPECT_EQ(Keys(DBBattleInfo::GetAllBattleInfo(1), &DBBattleInfo::battle_id), (std::vector<int>{10, 30}));
    EXPECT_EQ(DBBattleInfo::GetBattleFromBattleId(20)->map_id, 2);
    EXPECT_EQ(DBBattleInfo::GetBattleFromBattleId(99)->battle_id, 0);

    EXPECT_EQ(Keys(DBFarmInfo::GetAllFarmInfo(1), &DBFarmInfo::farm_id), (std::vector<int>{1, 3}));
    EXPECT_EQ(DBFarmInfo::GetFarmInfo(2)->farm_type, 2);
    EXPECT_EQ(DBFarmInfo::GetFarmInfo(9)->farm_id, 0);

    // Level 1 holds quest 3 (order 1) and quest 2 (order 2); level 2 holds quest 4 (order 0) and
    // quest 1 (order 1).
    EXPECT_EQ(Keys(DBQuestInfo::GetAllQuestInfo(), &DBQuestInfo::quest_id), (std::vector<int>{3, 2, 4, 1}))
        << "by level, then order";
    EXPECT_EQ(DBQuestInfo::GetQuestInfo(4)->quest_level, 2);
    EXPECT_EQ(DBQuestInfo::GetQuestInfo(9)->quest_id, 0);
}

TEST_F(LegacyTablesTest, LandsComeFromTheProgressFile) {
    // Lands 1, 2 and 3 have levels 3, 1 and 2, which sorts them as 2, 3, 1.
    EXPECT_EQ(Keys(DBProductsLandInfo::AllProductsLand(), &DBProductsLandInfo::products_landid),
              (std::vector<int>{2, 3, 1}))
        << "by level_id";
    EXPECT_EQ(Keys(DBProductsLandInfo::allProductsLandWithElement(2), &DBProductsLandInfo::products_landid),
              (std::vector<int>{3, 1}));
    EXPECT_EQ(Keys(DBMyProductsLand::AllActiveProductLands(), &DBMyProductsLand::product_landid),
              (std::vector<int>{3, 2, 1}));
    // The player's rows carry no element, so the match has to go through products_land: rows 1 and
    // 3 point to lands 3 and 1, both of element 2, while row 2 points to a land of element 1.
    EXPECT_EQ(Keys(DBMyProductsLand::allActiveProductLandsWithElementId(2), &DBMyProductsLand::my_product_landid),
              (std::vector<int>{1, 3}));
}

}  // namespace
