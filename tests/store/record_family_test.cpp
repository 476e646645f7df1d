/*
 * Exercises the record classes, each of which maps a table to objects with one field per column,
 * against real progress and catalogue files. Records are created empty or by key, changed in
 * memory and written back explicitly; direct SQL on the file shows what was really stored. The
 * classes differ in ways that callers depend on: whether an insert hands the key back to the
 * object, whether lookups share cached records, and which of the two databases they read. The
 * tests pin these differences down one by one, along with the errors for a broken table, an
 * undeclared column and a closed connection.
 */
#include <gtest/gtest.h>

#include "core/change_signal.h"
#include "store/database_manager.h"
#include "store/element_factor.h"
#include "store/idle_game_info.h"
#include "store/idle_item.h"
#include "store/idle_item_level_up.h"
#include "store/idle_manager.h"
#include "store/idle_my_game.h"
#include "store/idle_my_item.h"
#include "store/idle_resources.h"
#include "store/resources.h"
#include "store/store_error.h"
#include "store/users.h"
#include "store_fixture.h"

namespace {

class RecordFamilyTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Manager 7 exists in both databases under different names, so the name alone tells which
        // one was read.
        Package(
            "INSERT INTO idle_item (idle_item_id, idle_game_id, item_type, item_name) VALUES (5, 1, 103, 'floor');"
            "INSERT INTO idle_game_info (idle_game_id, idle_game_name) VALUES (5, 'game');"
            "INSERT INTO idle_manager (manager_id, manager_name) VALUES (7, 'progress copy');",
            "INSERT INTO idle_manager (manager_id, manager_name) VALUES (7, 'catalogue copy');");
        OpenStore();
    }
    std::filesystem::path Progress() const { return DataFile("scores.sqlite"); }
};

// A lookup that finds nothing returns a record and not null, so callers recognise a miss by key 0.
// Absent texts have no value, which is different from an empty text.
TEST_F(RecordFamilyTest, MissingKeyGivesAnEmptyRecord) {
    const auto item = DBIdleMyItem::Create(42);
    EXPECT_EQ(item->idle_my_item_id, 0);
    EXPECT_EQ(item->item_my_level, 0);
    EXPECT_FALSE(item->box_cash.has_value());
    EXPECT_FALSE(item->c9.has_value());

    const auto station = DBIdleItem::GetIdleItem(404);
    EXPECT_EQ(station->idle_item_id, 0);
    EXPECT_FALSE(station->item_name.has_value());
}

TEST_F(RecordFamilyTest, InsertKeepsTheKeyOnlyWhereTheTableSaysSo) {
    auto item = DBIdleMyItem::Create();
    item->idle_my_item_id = 999;  // never written: the database assigns the key
    item->item_my_level = 1;
    // The insert puts the key the database chose into the object, and the update below relies on
    // it to find the row.
    item->InsertIntoDatabase();
    ASSERT_GT(item->idle_my_item_id, 0);
    EXPECT_NE(item->idle_my_item_id, 999);
    item->item_my_level = 4;
    item->UpdateDatabase();
    EXPECT_EQ(DBIdleMyItem::Create(item->idle_my_item_id)->item_my_level, 4);

    auto game = DBIdleMyGame::Create();
    game->idle_game_id = 1;
    game->game_enable = 1;
    game->InsertIntoDatabase();
    // This table's insert does not hand the key back, so the object stays at key 0 and cannot be
    // used to update its own row.
    EXPECT_EQ(game->idle_my_game_id, 0);
    game->game_enable = 9;
    // An update that matches no row is no error. The stored 1 shows that the 9 was silently
    // dropped.
    game->UpdataDatabase();  // key 0 matches no row
    EXPECT_EQ(Query(Progress(), "SELECT game_enable FROM idle_my_game"), "1");
    // Reading the row again is the way to get an object with its key; the same update then reaches
    // the row.
    const auto reloaded = DBIdleMyGame::Select(DatabaseManager::Document());
    ASSERT_EQ(reloaded.size(), 1u);
    reloaded[0]->game_enable = 9;
    reloaded[0]->UpdataDatabase();
    EXPECT_EQ(Query(Progress(), "SELECT game_enable FROM idle_my_game"), "9");

    auto user = DBUserInfo::Create();
    // A third behaviour: the key is returned, but the object's own uid stays 0.
    const std::int32_t uid = user->InsertIntoDatabase();
    EXPECT_GT(uid, 0);
    EXPECT_EQ(user->uid, 0);
    EXPECT_EQ(DBUserInfo::Create(uid)->uid, uid);
}

// A cached record is one object for all its holders, so a change through one pointer is seen
// through the others. Create reads a separate object even for the same key.
TEST_F(RecordFamilyTest, CachedLookupsShareTheRecordFreshLookupsDoNot) {
    const auto first = DBIdleItem::GetIdleItem(5);
    const auto second = DBIdleItem::GetIdleItem(5);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(first.get(), DBIdleItem::GetAllIdleItem().front().get());
    EXPECT_NE(DBIdleItem::Create(5).get(), first.get());

    // This class has no shared record: two lookups give equal content in two objects, and a change
    // to one does not reach the other.
    const auto game = DBIdleGameInfo::GetIdleGameInfo(5);
    const auto again = DBIdleGameInfo::GetIdleGameInfo(5);
    EXPECT_NE(game.get(), again.get());
    EXPECT_EQ(game->idle_game_id, 5);
    EXPECT_EQ(again->idle_game_name, game->idle_game_name);
    EXPECT_EQ(DBIdleGameInfo::GetIdleGameInfo(6)->idle_game_id, 0);
}

// The whole list and the single lookup read different databases. A change to the progress file
// alone would be seen by the second and not by the first.
TEST_F(RecordFamilyTest, ManagerListComesFromTheCatalogueAndOneManagerFromProgress) {
    ASSERT_EQ(DBIdleManager::GetAllIdleManager().size(), 1u);
    EXPECT_EQ(DBIdleManager::GetAllIdleManager()[0]->manager_name, "catalogue copy");
    EXPECT_EQ(DBIdleManager::GetIdleManager(7)->manager_name, "progress copy");
    EXPECT_EQ(DBIdleManager::GetIdleManager(8)->manager_id, 0);
}

TEST_F(RecordFamilyTest, LevelUpRowsOfOneStationInKeyOrderShareTheCache) {
    // The keys go in as 30, 10, 20 and the station's two rows must come out as 10, 30. Row 20
    // belongs to another station and is left out.
    Exec(Progress(),
         "INSERT INTO idle_item_level_up (level_up_id, idle_item_id, miner_count) VALUES"
         " (30, 1001, 3), (10, 1001, 1), (20, 2001, 2);");
    const auto rows = DBIdleItemLevelUp::GetAllItemLevelUp(1001);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->level_up_id, 10);
    EXPECT_EQ(rows[1]->level_up_id, 30);
    // The rows of one station are picked from the shared list, not read again: row 10 is the same
    // object in both.
    EXPECT_EQ(rows[0].get(), DBIdleItemLevelUp::GetAllIdleItemLevelUp()[0].get());
    EXPECT_TRUE(DBIdleItemLevelUp::GetAllItemLevelUp(3001).empty());
}

// The rows only store: what changed is the wallet's to tell.
TEST_F(RecordFamilyTest, WalletRowUpdatesAreStoredAndTellNobody) {
    Exec(Progress(),
         "INSERT INTO idle_resources (resid, amount) VALUES (1001, '5');"
         "INSERT INTO resources (resid, amount) VALUES (3, 24);");
    int told = 0;
    // Subscribes to the changes a wallet update might be expected to raise, so a stray signal of
    // one of these kinds raises the count.
    ChangeSignal::Subscribe({Change::wallet, Change::floor, Change::storage, Change::warehouse, Change::boost,
                             Change::tutorialStep, Change::cashShort},
                            [&](Changes) { ++told; });
    const auto cash = DBIdleResources::GetAllIdleResources().at(0);
    cash->amount = "700";
    cash->updateDatabase();
    EXPECT_EQ(Query(Progress(), "SELECT amount FROM idle_resources WHERE resid = 1001"), "700");
    // Gems are fetched from the whole table, because the lookup by key gives nothing for this
    // class, as the end of the test shows.
    const auto gems = DBResourceInfo::Select(DatabaseManager::Document()).at(0);
    gems->amount = 30;
    gems->UpdateDatabase();
    EXPECT_EQ(told, 0);
    EXPECT_EQ(Query(Progress(), "SELECT amount FROM resources WHERE resid = 3"), "30");
    // A resource with no row reads as an empty record.
    EXPECT_EQ(DBIdleResources::Create(1002)->resid, 0);
    // Row 3 does exist, with the amount 30 just checked, and still the lookup by key returns an
    // empty record.
    EXPECT_EQ(DBResourceInfo::Create(3)->resid, 0);  // never read by key
}

TEST_F(RecordFamilyTest, EmptyTableIsReadAgainAndAFilledCacheIsKept) {
    // The package put station 5 into this table; without the delete the first read would fill the
    // cache.
    Exec(Progress(), "DELETE FROM idle_item");
    // An empty result is not remembered as the answer, so rows added afterwards are found by the
    // next read.
    EXPECT_TRUE(DBIdleItem::GetAllIdleItem().empty());
    Exec(Progress(),
         "INSERT INTO idle_item (idle_item_id) VALUES (3001); INSERT INTO idle_item (idle_item_id) VALUES (1001);");
    auto& list = DBIdleItem::GetAllIdleItem();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->idle_item_id, 1001);  // ordered by key
    Exec(Progress(), "INSERT INTO idle_item (idle_item_id) VALUES (2001)");
    // Once filled, the list stays the same object with the same content: the table now has three
    // rows and the list still two. Rows added behind the cache's back are not seen.
    EXPECT_EQ(&DBIdleItem::GetAllIdleItem(), &list);
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(RecordFamilyTest, EveryColumnTypeRoundTrips) {
    // Integers at both ends of 32 bits; texts absent, empty, and with SQL in them.
    auto item = DBIdleMyItem::Create();
    item->item_my_level = -1;
    item->time_stamp = 2147483647;
    // The smallest 32-bit value has to be computed, because 2147483648 without its sign does not
    // fit an int.
    item->my_product_id = -2147483647 - 1;
    // Thirty digits exceed any integer type of SQLite, so the amount survives only if it is
    // handled as text all the way.
    item->box_cash = "123456789012345678901234567890";
    item->box_cash_exp = "";
    // Put into the SQL text as it stands, this would end the statement and drop the table. It
    // reads back unchanged because values are bound.
    item->c1 = "x'); DROP TABLE idle_my_item; --";
    item->InsertIntoDatabase();
    const auto read = DBIdleMyItem::Create(item->idle_my_item_id);
    EXPECT_EQ(read->item_my_level, -1);
    EXPECT_EQ(read->time_stamp, 2147483647);
    EXPECT_EQ(read->my_product_id, -2147483647 - 1);
    EXPECT_EQ(read->box_cash, item->box_cash);
    EXPECT_EQ(read->box_cash_exp, std::optional<std::string>(""));
    EXPECT_EQ(read->c1, item->c1);
    EXPECT_FALSE(read->c2.has_value());
    // An absent text is stored as NULL and not as '', which keeps it apart from the empty
    // box_cash_exp.
    EXPECT_EQ(Query(Progress(), "SELECT count(*) FROM idle_my_item WHERE c2 IS NULL"), "1");

    auto factor = DBElementFactor::Create();
    factor->elementid1 = 2;
    // 1.25 is exact in binary, so the round trip can be expected to lose nothing.
    factor->factor = 1.25;
    const std::int32_t key = factor->InsertIntoDatabase();
    const auto all = DBElementFactor::GetAllElementFactorsdatabase();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->eleid, key);
    EXPECT_DOUBLE_EQ(all[0]->factor, 1.25);
    // The lookup returns the key of the matching row, not the number of an element. For this one
    // row, element 2 with factor 1.25, the weak lookup finds nothing and returns 0.
    EXPECT_EQ(DBElementFactor::IntstrongElementOfElement(2), key);
    EXPECT_EQ(DBElementFactor::WeakElementOfElement(2), 0);

    // A spare column under a field name of its own is still written to its column.
    auto resource = DBResourceInfo::Create();
    resource->res_name = "gems";
    resource->amount = 24;
    resource->challenge_time_info = "info";
    const std::int32_t resid = resource->InsertIntoDatabase();
    EXPECT_EQ(Query(Progress(), "SELECT c1 FROM resources WHERE resid = " + std::to_string(resid)), "info");
    const auto loaded = DBResourceInfo::Select(DatabaseManager::Document());
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->challenge_time_info, "info");
    // Fields appear in column order: absent texts become empty fields, while the numbers never set
    // appear as 0. The result ends with the four spare columns that have no value.
    EXPECT_EQ(loaded[0]->CsvOfMyValues(), std::to_string(resid) + ",gems,,24,0,0,info,,,,");
}

TEST_F(RecordFamilyTest, DefaultValuesAreZeroAndTextZero) {
    auto station = DBIdleItem::Create();
    // Sets texts to "0", whereas a record fresh from Create has no text at all. Code that tests
    // has_value() sees a difference between the two.
    station->setDefaultValue();
    EXPECT_EQ(station->idle_item_id, 0);
    EXPECT_EQ(station->item_name, "0");
    EXPECT_EQ(station->c9, "0");
}

TEST_F(RecordFamilyTest, DeleteByKeyAndDeleteAll) {
    for (int level : {1, 2, 3}) {
        auto item = DBIdleMyItem::Create();
        item->item_my_level = level;
        item->InsertIntoDatabase();
    }
    // The keys come in the order of insertion here, so keys[1] is the row with level 2 and keys[2]
    // the one with level 3.
    const auto keys = DBIdleMyItem::SelectKeys(DatabaseManager::Document());
    ASSERT_EQ(keys.size(), 3u);
    DBIdleMyItem::DeleteDatabase(keys[1]);
    EXPECT_EQ(DBIdleMyItem::Create(keys[1])->idle_my_item_id, 0);
    EXPECT_EQ(DBIdleMyItem::Create(keys[2])->item_my_level, 3);
    DBIdleMyItem::DeleteAllDatabase();
    EXPECT_TRUE(DBIdleMyItem::Select(DatabaseManager::Document()).empty());
}

TEST_F(RecordFamilyTest, DatabaseErrorsNameTheTableAndTheOperation) {
    Exec(Progress(), "DROP TABLE idle_my_item");
    try {
        DBIdleMyItem::Create(1);
        FAIL() << "no error";
    } catch (const StoreError& error) {
        // The message consists of the table, the operation and SQLite's own words.
        EXPECT_STREQ(error.what(), "idle_my_item: select: no such table: idle_my_item");
    }
    EXPECT_THROW(DBIdleMyItem::Create()->InsertIntoDatabase(), StoreError);
    // Only declared columns reach the SQL text.
    EXPECT_THROW(DBIdleItem::Select(DatabaseManager::Document(), RecordQuery::Where("1=1 OR idle_item_id", 0)),
                 StoreError);
}

TEST_F(RecordFamilyTest, ClosedConnectionIsAnError) {
    // After closing, a lookup has to throw. An empty record would look like a missing row, and the
    // caller might then write a new one.
    DatabaseManager::sharedManager(false).databaseDocument->Close();
    EXPECT_THROW(DBIdleMyItem::Create(1), StoreError);
}

}  // namespace
