/*
 * Checks how campaign maps are loaded with their battle rows and how the walk over them finds the
 * player's place. MapData keeps loaded maps, the current map and the last completed battle in
 * static members, so a test that rewrites the tables by SQL calls ForgetLoadedMaps first, then
 * lets MapData load again. Battles and Maps turn the stored rows into short strings, and Where
 * does the same for a returned map, so that a whole state can be compared at once.
 */
#include "legacy/map_data.h"

#include <gtest/gtest.h>

#include <string>

#include "legacy_fixture.h"
#include "store/battle_info.h"
#include "store/map_info.h"
#include "store/my_battle.h"
#include "store/my_map.h"

namespace {

// The campaign walks the battles 11 and 12 (map 1), nothing (map 2), 41, 42 and 43 (map 4);
// battle 31 of the tower map is never on it.
class MapDataTest : public legacytest::LegacyTest {
  protected:
    void SetUp() override {
        LegacyTest::SetUp();
        PackageAndOpen();
    }
    // Every battle row as "id:<unlock><claim><time>", time n for now and 0 for none.
    std::string Battles() const {
        // "11:10n" reads as battle 11 unlocked, not claimed, last collected now. The clock is cast
        // to a whole number because a double would be printed with decimals, and the inner SELECT
        // sorts the rows before they are joined. An unexpected time shows as '?' and fails the
        // comparison.
        return Query("SELECT group_concat(battleid || ':' || is_unlock || is_claim || CASE last_time_collect WHEN " +
                     std::to_string(static_cast<long long>(kNow)) +
                     " THEN 'n' WHEN 0 THEN '0' ELSE '?' END, ' ') FROM (SELECT * FROM my_battle ORDER BY battleid)");
    }
    std::string Maps() const {
        return Query(
            "SELECT group_concat(map_id || ':' || is_unlock || is_claim, ' ') FROM (SELECT * FROM my_map ORDER BY "
            "map_id)");
    }
    // "map/battle", or "none".
    static std::string Where(const std::shared_ptr<MapData>& map) {
        // A map without a selected battle gives "-" after the slash, which keeps it apart from no
        // map at all.
        if (!map) return "none";
        return std::to_string(map->mapId) + "/" + (map->battleInfo ? std::to_string(map->battleInfo->battle_id) : "-");
    }
};

TEST_F(MapDataTest, LoadingAMapGivesItAndItsFirstBattleOpenRows) {
    const auto first = MapData::Create(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->allBattleInfo.size(), 2u);
    EXPECT_EQ(first->allMyBattle.size(), 2u);
    EXPECT_EQ(Battles(), "11:10n 12:000") << "the first battle of the current map is collected from now";
    ASSERT_NE(MapData::Create(4), nullptr);
    EXPECT_EQ(Battles(), "11:10n 12:000 41:100 42:000 43:000") << "map 4 is not the current map";
    EXPECT_EQ(Maps(), "1:10 4:10");
    EXPECT_EQ(Query("SELECT number_of_play || c1 || c9 FROM my_map WHERE map_id = 4"), "000");
    EXPECT_EQ(Query("SELECT number_of_play || number_of_win || c1 FROM my_battle WHERE battleid = 42"), "000");

    EXPECT_EQ(MapData::Create(99), nullptr);
    EXPECT_EQ(Maps(), "1:10 4:10") << "no rows for a map the catalogue lacks";

    const auto again = MapData::Create(1);
    // This compares pointers: both objects must hold the very same row, so that a change made
    // through one is seen through the other.
    EXPECT_EQ(again->myMap, first->myMap) << "the loaded map's rows are shared";
    EXPECT_EQ(again->allMyBattle, first->allMyBattle);
    // Only maps 1 and 4 are kept: the unknown map 99 added no entry, and loading map 1 again added
    // no second one.
    EXPECT_EQ(MapData::allMapData.size(), 2u);

    const auto ridge = MapData::Create(1, 12);
    EXPECT_EQ(ridge->battleId, 12);
    ASSERT_NE(ridge->battleInfo, nullptr);
    EXPECT_EQ(ridge->battleInfo->battle_name, "Ridge");
    EXPECT_EQ(ridge->myBattle, first->allMyBattle[1]);
    // The map itself is still returned here; only its battle is empty.
    EXPECT_EQ(MapData::Create(1, 41)->battleInfo, nullptr) << "battle 41 is on another map";
    EXPECT_EQ(first->GetRunningBattleIndex(), 0);
}

TEST_F(MapDataTest, AStoredLockedFirstBattleIsOpenedAtLoad) {
    // Battle 41 is stored locked with the old time 5. Loading map 4 has to open it and, as this is
    // now the current map, move its time to now; the test above shows the time staying 0 when map
    // 1 is current.
    Exec(
        "INSERT INTO my_map (map_id, is_unlock, is_claim) VALUES (1, 1, 1);"
        "INSERT INTO my_battle (battleid, is_unlock, is_claim, last_time_collect) VALUES (41, 0, 0, 5);");
    MapData::Create(4);
    EXPECT_EQ(Battles(), "41:10n 42:000 43:000") << "map 4 is the current map: map 1 is claimed, map 2 empty";
    EXPECT_EQ(MapData::GetCurrentMapId(), 4);
}

// The walk over stored progress: where the player is, the battle before it, and the battle
// before the first open one that has a battle before it.
TEST_F(MapDataTest, WalkFindsTheCurrentBattle) {
    // The current battle is the first one not claimed, and lastComplete is the battle before it or
    // -1. With nothing claimed lastCompleteMap is still "1/12": battle 11 has none before it, and
    // 12 is the one before 41, the first open battle of map 4.
    const struct {
        const char* name;
        const char* rows;
        const char* current;
        int lastComplete;
        const char* lastCompleteMap;
        int currentMapId, runningIndex;
    } cases[] = {
        {"first battle of the first map", "", "1/11", -1, "1/12", 1, 0},
        {"last battle of a map", "INSERT INTO my_battle (battleid, is_unlock, is_claim) VALUES (11, 1, 1), (12, 1, 0);",
         "1/12", 11, "1/11", 1, 1},
        {"a fully claimed map",
         "INSERT INTO my_map (map_id, is_unlock, is_claim) VALUES (1, 1, 1);"
         "INSERT INTO my_battle (battleid, is_unlock, is_claim) VALUES (11, 1, 1), (12, 1, 1);",
         "4/41", 12, "1/12", 4, 0},
        {"every battle claimed",
         "INSERT INTO my_map (map_id, is_unlock, is_claim) VALUES (1, 1, 1), (2, 1, 1), (4, 1, 1);"
         "INSERT INTO my_battle (battleid, is_unlock, is_claim) VALUES (11, 1, 1), (12, 1, 1), (41, 1, 1), (42, 1, 1),"
         "(43, 1, 1);",
         "none", 43, "none", 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded maps keep their rows in memory, so without this the new SQL rows would not be
        // seen and the case would test the one before it.
        MapData::ForgetLoadedMaps();
        Exec(std::string("DELETE FROM my_map; DELETE FROM my_battle;") + c.rows);
        // Asking for an update runs the walk afresh, so it comes before the static battle number
        // is read below.
        const auto current = MapData::GetCurrentMapData(true);
        EXPECT_EQ(Where(current), c.current);
        EXPECT_EQ(MapData::lastCompleteBattleNumber, c.lastComplete);
        EXPECT_EQ(MapData::GetLastCompleteBattleNumber(), c.lastComplete);
        EXPECT_EQ(Where(MapData::getLastCompleteMapData()), c.lastCompleteMap);
        EXPECT_EQ(MapData::GetCurrentMapId(), c.currentMapId);
        if (current) {
            EXPECT_EQ(current->GetRunningBattleIndex(), c.runningIndex);
            EXPECT_EQ(MapData::GetCurrentMapData(false), current) << "kept until asked to update";
        }
    }

    // Progress that goes back: the battle before the current one is found afresh.
    MapData::ForgetLoadedMaps();
    Exec(
        "DELETE FROM my_map; DELETE FROM my_battle;"
        "INSERT INTO my_battle (battleid, is_unlock, is_claim) VALUES (11, 1, 1), (12, 1, 0);");
    ASSERT_EQ(MapData::GetLastCompleteBattleNumber(), 11);
    // The claim is taken back in the loaded row, not by SQL. Create hands out the shared rows, so
    // the next walk sees it: battle 11 is open again and no battle lies before it.
    MapData::Create(1)->allMyBattle[0]->is_claim = 0;
    EXPECT_EQ(Where(MapData::GetCurrentMapData(true)), "1/11");
    EXPECT_EQ(MapData::lastCompleteBattleNumber, -1);
}

// Winning the first N battles of the walk: the next one opens only on the same map, and
// every map passed is claimed, the empty map 2 with map 1.
TEST_F(MapDataTest, SetCompleteMapDataToBattle) {
    // With total 3 the battles 11, 12 and 41 are claimed and 42 opens, being on the same map as
    // 41. With total 2 the last win is 12, the end of map 1, so 41 keeps time 0 although it was
    // opened at load. A total past the five battles, such as 9, ends like 5.
    const struct {
        int total;
        const char* battles;
        const char* maps;
        const char* current;
        int lastComplete;
    } cases[] = {
        {0, "11:10n 12:000 41:100 42:000 43:000", "1:10 2:10 4:10", "1/11", -1},
        {1, "11:11n 12:10n 41:100 42:000 43:000", "1:10 2:10 4:10", "1/12", 11},
        {2, "11:11n 12:11n 41:100 42:000 43:000", "1:11 2:11 4:10", "4/41", 12},
        {3, "11:11n 12:11n 41:11n 42:10n 43:000", "1:11 2:11 4:10", "4/42", 41},
        {5, "11:11n 12:11n 41:11n 42:11n 43:11n", "1:11 2:11 4:11", "none", 43},
        {9, "11:11n 12:11n 41:11n 42:11n 43:11n", "1:11 2:11 4:11", "none", 43},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        MapData::ForgetLoadedMaps();
        // Both tables are emptied, so each row compared below was written by the call under test.
        Exec("DELETE FROM my_map; DELETE FROM my_battle;");
        MapData::SetCompleteMapDataToBattle(c.total, true);
        EXPECT_EQ(Battles(), c.battles);
        EXPECT_EQ(Maps(), c.maps);
        EXPECT_EQ(Where(MapData::currentMapData), c.current);
        EXPECT_EQ(MapData::lastCompleteBattleNumber, c.lastComplete);
    }
    EXPECT_EQ(Query("SELECT count(*) FROM my_battle WHERE battleid = 31"), "0") << "the tower is no campaign map";
}

TEST_F(MapDataTest, ANewProcessForgetsTheLoadedMaps) {
    // Something has to be loaded first, or the empty state after the reset would prove nothing.
    MapData::GetCurrentMapData(true);
    ASSERT_FALSE(MapData::allMapData.empty());
    ResetGame();
    EXPECT_TRUE(MapData::allMapData.empty());
    EXPECT_EQ(MapData::currentMapData, nullptr);
    EXPECT_EQ(MapData::lastCompleteBattleNumber, -1);
}

}  // namespace
