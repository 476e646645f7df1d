/*
 * Checks that the validator accepts the packaged files as they are and names the fault once
 * something in them is broken. Apart from the first test, each one makes a PackagedCopy, damages
 * it with SQL or by changing a file, runs ValidatePackagedData on its folder and matches the
 * returned lines. The rows of kBroken feed one parameterised test. The tests after it cover what a
 * single row cannot express: exact line counts, missing or foreign files, and a tuning table with
 * two faults at once.
 */
#include "store/validation/data_validator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

const fs::path kPackaged = DS_PACKAGED_DIR;

// A copy of the packaged files in a folder of its own, to break on purpose.
class PackagedCopy {
  public:
    // The random number in the name lets tests that run side by side use different folders.
    // copy_file throws when a source is missing, so no test starts on an incomplete copy.
    PackagedCopy() {
        std::random_device seed;
        folder_ = fs::temp_directory_path() / ("ds_validator_" + std::to_string(seed()));
        fs::create_directories(folder_);
        // The files are checked against each other, so a copy needs all four: player rows in
        // scores.sqlite name rows of the two domain files, and tuning.json names stations of
        // scores.sqlite.
        for (const char* file : {"scores.sqlite", "scores-A.sqlite", "scores-B.sqlite", "tuning.json"}) {
            fs::copy_file(kPackaged / file, folder_ / file);
        }
    }
    ~PackagedCopy() {
        // With an error code a failed removal does not throw, which in a destructor would end the
        // program.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    PackagedCopy(const PackagedCopy&) = delete;
    PackagedCopy& operator=(const PackagedCopy&) = delete;

    const fs::path& folder() const { return folder_; }

    // ASSERT_EQ needs a void method and returns from this method alone. After failed SQL the test
    // counts as failed, but its caller goes on and still runs the validator.
    void Execute(const std::string& file, const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((folder_ / file).string().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        // An UPDATE or DELETE that matches no row is SQLITE_OK too, so a wrong id in the SQL shows
        // up later, as a fault line that is not found.
        ASSERT_EQ(rc, SQLITE_OK) << message << " in: " << sql;
    }

  private:
    fs::path folder_;
};

// The baseline for the cases below: the untouched files give no line at all, so a line found after
// a break comes from that break.
TEST(DataValidator, PackagedFilesPass) { EXPECT_THAT(ValidatePackagedData(kPackaged), IsEmpty()); }

// One way to break the copy and the line it must lead to. The members point at string literals, so
// nothing here is owned.
struct BrokenCase {
    const char* name;
    const char* file;
    const char* sql;
    // Matched as a substring, so it may stop before a part the case does not pin down, as
    // "element_factor row 3: factor" does.
    const char* fault;                  // a fragment of the expected fault line
    // The default lets most rows leave it out. FarmMissingFromDomainB needs it: the farm is
    // deleted from scores-B.sqlite, but the line is reported for scores.sqlite, whose my_farm row
    // 3 still names that farm.
    const char* reportedFor = nullptr;  // the file the line names, when not the broken one
};

// GoogleTest finds this function through the type's namespace when it prints a parameter; without
// it the output would show the bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

// Names become test names, so they must be unique and made of letters and digits. Where a station
// is added or gets another id, its idle_item_level_up row goes along, so that the check for a
// missing level-up row has nothing to add. Some values miss a rule narrowly: 5 digs of 74 make
// 370, so a load of 372 leaves 2 over. ManagerMissingFromProgress deletes from scores.sqlite, but
// its line names scores-B.sqlite, which still has the row.
const BrokenCase kBroken[] = {
    {"NoIdleGame", "scores.sqlite", "DELETE FROM idle_game_info WHERE idle_game_id = 1",
     "idle_game_info: no row with idle_game_id 1"},
    {"SecondWarehouse", "scores.sqlite",
     "INSERT INTO idle_item (idle_item_id, idle_game_id, item_type) VALUES (1002, 1, 101);"
     "INSERT INTO idle_item_level_up (idle_item_id) VALUES (1002)",
     "idle_item: 2 warehouse stations"},
    {"NoStorage", "scores.sqlite", "DELETE FROM idle_item WHERE item_type = 102", "idle_item: 0 storage stations"},
    {"StorageOfAnotherGame", "scores.sqlite", "UPDATE idle_item SET idle_game_id = 2 WHERE idle_item_id = 2001",
     "idle_item: 0 storage stations"},
    {"NoFloors", "scores.sqlite", "DELETE FROM idle_item WHERE item_type = 103", "no habitat floor"},
    {"FloorBeforeTopCell", "scores.sqlite",
     "UPDATE idle_item SET idle_item_id = 999 WHERE idle_item_id = 3001;"
     "UPDATE idle_item_level_up SET idle_item_id = 999 WHERE idle_item_id = 3001",
     "idle_item row 999: floor comes before the warehouse or the storage"},
    {"FirstFloorNotFirstInTutorial", "scores.sqlite", "UPDATE idle_item SET item_order = 3 WHERE idle_item_id = 3001",
     "idle_item row 3001: the first floor has item_order '3', expected 1"},
    {"SecondFloorNotSecondInTutorial", "scores.sqlite", "UPDATE idle_item SET item_order = 7 WHERE idle_item_id = 3002",
     "idle_item row 3002: the second floor has item_order '7', expected 2"},
    {"FirstFloorDisabled", "scores.sqlite", "UPDATE idle_item SET item_disable = 1 WHERE idle_item_id = 3001",
     "idle_item row 3001: the first floor is disabled"},
    {"StationWithoutLevelUpRow", "scores.sqlite", "DELETE FROM idle_item_level_up WHERE idle_item_id = 3005",
     "idle_item row 3005: no idle_item_level_up row"},
    {"WarehouseWithoutLevelUpRow", "scores.sqlite", "DELETE FROM idle_item_level_up WHERE idle_item_id = 1001",
     "idle_item row 1001: no idle_item_level_up row"},
    {"FloorThatNeverMines", "scores.sqlite",
     "UPDATE idle_item_level_up SET mining_speed = '0' WHERE idle_item_id = 3004", "mining_speed of floor 3004 is 0"},
    {"NoCashRow", "scores.sqlite", "DELETE FROM idle_resources WHERE resid = 1001",
     "idle_resources: no row with resid 1001"},
    {"FloorLoadNotWholeDigs", "scores.sqlite",
     "UPDATE idle_item_level_up SET worker_capacity = '372' WHERE idle_item_id = 3004",
     "idle_item_level_up row 6: floor 3004 at level 1 carries 372 at 74 a dig, not a whole number of digs"},
    {"LetterInPrice", "scores.sqlite", "UPDATE idle_item_level_up SET level_up_price = '12a' WHERE level_up_id = 5",
     "idle_item_level_up row 5: level_up_price '12a' is not a digit string"},
    {"LeadingZeroInCash", "scores.sqlite", "UPDATE idle_resources SET amount = '0150' WHERE resid = 1001",
     "idle_resources row 1001: amount '0150' is not a digit string"},
    {"MissingExponent", "scores.sqlite", "UPDATE idle_item SET starting_price_exp = NULL WHERE idle_item_id = 3003",
     "idle_item row 3003: starting_price_exp NULL is not a digit string"},
    {"EmptyManagerPrice", "scores-B.sqlite", "UPDATE idle_manager SET buy_price = '' WHERE manager_id = 101",
     "idle_manager row 101: buy_price '' is not a digit string"},
    {"MissingTable", "scores-B.sqlite", "DROP TABLE my_quest", "table my_quest is missing"},
    {"RenamedColumn", "scores.sqlite", "ALTER TABLE users RENAME COLUMN coins TO coin",
     "table users column 3 is 'coin', expected 'coins'"},
    {"ExtraColumn", "scores-A.sqlite", "ALTER TABLE levels ADD COLUMN c6 INTEGER",
     "table levels has 10 columns, expected 9"},
    {"NoStartCreatureA", "scores-A.sqlite", "DELETE FROM product_info WHERE productid = 2808",
     "product_info: no row for the start creature 2808"},
    {"NoStartCreatureB", "scores-B.sqlite", "DELETE FROM product_info WHERE productid = 2808",
     "product_info: no row for the start creature 2808"},
    {"StartCreatureNeverLoaded", "scores-A.sqlite", "UPDATE product_info SET level = 47 WHERE productid = 2808",
     "product_info row 2808: the start creature has level '47'"},
    {"CreatureWithoutFighter", "scores-A.sqlite", "DELETE FROM fighter_info WHERE productid = 2815",
     "fighter_info: no row for creature 2815"},
    {"BadSkillList", "scores-B.sqlite", "UPDATE fighter_info SET skills = '8001,,8003' WHERE productid = 2808",
     "fighter_info row 2808: skills '8001,,8003' is not a list of skill ids"},
    {"BadCostString", "scores-A.sqlite", "UPDATE product_info SET buy_price = '3,ten' WHERE productid = 2805",
     "product_info row 2805: buy_price '3,ten' is not a cost string"},
    {"NoUpgradeRowForRarity", "scores-A.sqlite", "DELETE FROM fighter_update WHERE tier = 0 AND rarity = 3",
     "fighter_update: no row for tier 0 and rarity 3"},
    {"NoEvolveRowForRarity", "scores-B.sqlite", "DELETE FROM fighter_evolve WHERE tier = 0 AND rarity = 1",
     "fighter_evolve: no row for tier 0 and rarity 1"},
    {"FewerCreaturesThanFloors", "scores-A.sqlite", "UPDATE product_info SET level = 60 WHERE productid > 2810",
     "product_info: 10 creatures can be bought but scores.sqlite has 30 floors"},
    {"ManagerMissingFromProgress", "scores.sqlite", "DELETE FROM idle_manager WHERE manager_id = 105",
     "idle_manager row 105: missing from scores.sqlite", "scores-B.sqlite"},
    {"ManagerDiffersFromProgress", "scores-A.sqlite",
     "UPDATE idle_manager SET idle_item_id = 3009 WHERE manager_id = 3",
     "idle_manager row 3: differs from the row in scores.sqlite"},
    // Legacy player rows naming catalogue rows; the lists are read from the domain file.
    {"FarmOfNoCatalogueFarm", "scores.sqlite", "UPDATE my_farm SET farm_id = 9 WHERE my_farmid = 2",
     "my_farm row 2: farm_id '9' has no farm_info row in scores-A.sqlite"},
    {"FarmMissingFromDomainB", "scores-B.sqlite", "DELETE FROM farm_info WHERE farm_id = 3",
     "my_farm row 3: farm_id '3' has no farm_info row in scores-B.sqlite", "scores.sqlite"},
    {"MapOfNoCatalogueMap", "scores.sqlite", "INSERT INTO my_map (my_mapid, map_id) VALUES (7, 42)",
     "my_map row 7: map_id '42' has no map_info row in scores-A.sqlite"},
    {"BattleOfNoCatalogueBattle", "scores.sqlite", "UPDATE my_battle SET battleid = 99 WHERE my_battleid = 2",
     "my_battle row 2: battleid '99' has no battle_info row in scores-B.sqlite"},
    {"QuestOfNoCatalogueQuest", "scores.sqlite", "UPDATE my_quest SET quest_id = 77 WHERE my_quest_id = 1",
     "my_quest row 1: quest_id '77' has no quest_info row in scores-A.sqlite"},
    {"LandOfNoCatalogueLand", "scores.sqlite",
     "UPDATE my_products_land SET product_landid = 8 WHERE my_product_landid = 2",
     "my_products_land row 2: product_landid '8' has no products_land row"},
    {"LandCreatureNotOwned", "scores.sqlite",
     "UPDATE my_products_land SET my_productid = '3' WHERE my_product_landid = 1",
     "my_products_land row 1: creature 3 has no my_product row"},
    {"LandCreatureListNotNumbers", "scores.sqlite",
     "UPDATE my_products_land SET my_productid = '3,x' WHERE my_product_landid = 1",
     "my_products_land row 1: my_productid '3,x' is not a list of owned creature ids"},
    {"QuestStatusWord", "scores.sqlite", "UPDATE my_quest SET quest_status = 'open' WHERE my_quest_id = 2",
     "my_quest row 2: quest_status 'open' is not a list of statuses"},
    {"QuestStatusOutOfRange", "scores.sqlite", "UPDATE my_quest SET quest_status = '1;7;0' WHERE my_quest_id = 2",
     "my_quest row 2: quest_status '1;7;0' is not a list of statuses"},
    // Legacy catalogue rows.
    {"BattleOfNoMap", "scores-A.sqlite", "UPDATE battle_info SET map_id = 9 WHERE battle_id = 8",
     "battle_info row 8: map_id '9' has no map_info row"},
    {"CampaignMapWithoutBattles", "scores-B.sqlite", "DELETE FROM battle_info WHERE map_id = 4",
     "map_info row 4: campaign map has no battle_info rows"},
    {"QuestStepNotNumeric", "scores-A.sqlite", "UPDATE quest_info SET quest_step = '1;x' WHERE quest_id = 2",
     "quest_info row 2: quest_step '1;x' is not a list of whole numbers"},
    {"QuestRewardCostString", "scores-B.sqlite", "UPDATE quest_info SET quest_reward = '1,200' WHERE quest_id = 1",
     "quest_info row 1: quest_reward '1,200' is not a list of whole numbers"},
    {"FarmFactorNotFourPieces", "scores-A.sqlite", "UPDATE farm_info SET farm_factor = '1' WHERE farm_id = 1",
     "farm_info row 1: farm_factor '1' is not four percentages"},
    {"FarmFactorNotNumeric", "scores-A.sqlite", "UPDATE farm_info SET farm_factor = '100_x_100_100' WHERE farm_id = 2",
     "farm_info row 2: farm_factor '100_x_100_100' is not four percentages"},
    {"FarmAmountNotNumeric", "scores-B.sqlite", "UPDATE farm_info SET collect_amount = '2,ten' WHERE farm_id = 2",
     "farm_info row 2: collect_amount '2,ten' is not a resource and an amount"},
    {"ElementFactorZero", "scores-B.sqlite", "UPDATE element_factor SET factor = 0 WHERE eleid = 3",
     "element_factor row 3: factor"},
    {"LegacyCatalogueDiffers", "scores-A.sqlite", "UPDATE map_info SET map_name = 'x' WHERE map_id = 2",
     "map_info row 2: differs from the row in scores.sqlite"},
    {"LegacyCatalogueMissingFromProgress", "scores.sqlite", "DELETE FROM quest_info WHERE quest_id = 4",
     "quest_info row 4: missing from scores.sqlite", "scores-A.sqlite"},
};

class BrokenData : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenData, NamesTheFault) {
    const BrokenCase& c = GetParam();
    PackagedCopy copy;
    copy.Execute(c.file, c.sql);
    // Both fragments have to be in the same line. Contains accepts further lines, since one break
    // can cause several: a my_farm row with the unknown farm 9 is reported once for
    // scores-A.sqlite and once for scores-B.sqlite.
    EXPECT_THAT(
        ValidatePackagedData(copy.folder()),
        Contains(AllOf(HasSubstr(std::string(c.reportedFor ? c.reportedFor : c.file) + ": "), HasSubstr(c.fault))));
}

// Names each test after its case instead of its index, so a failure shows what was broken and a
// test filter can pick one case.
INSTANTIATE_TEST_SUITE_P(OneCheckEach, BrokenData, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataValidator, EachPlayerRowNamingAMissingCatalogueRowIsALineOfItsOwn) {
    PackagedCopy copy;
    // The first UPDATE has no WHERE and so changes each my_farm row, three of which the loop below
    // looks for; the second changes one quest row.
    copy.Execute("scores.sqlite",
                 "UPDATE my_farm SET farm_id = 9; UPDATE my_quest SET quest_id = 8 WHERE my_quest_id = 2");
    const std::vector<std::string> faults = ValidatePackagedData(copy.folder());
    // The colon after the number keeps row 1 from matching row 10. Each pair of row and file must
    // give exactly one line, so a repeated line fails as well as a lost one.
    for (const char* row : {"my_farm row 1:", "my_farm row 2:", "my_farm row 3:", "my_quest row 2:"})
        for (const char* domain : {"scores-A.sqlite", "scores-B.sqlite"})
            EXPECT_EQ(std::count_if(faults.begin(), faults.end(),
                                    [&](const std::string& f) {
                                        return f.find(row) != std::string::npos && f.find(domain) != std::string::npos;
                                    }),
                      1)
                << row << " " << domain;
    // Three farm rows and one quest row, each against two domain files, make 4 * 2 = 8 lines; a
    // further line about anything else breaks the total.
    EXPECT_EQ(faults.size(), 8u);
}

TEST(DataValidator, MissingAndForeignFilesAreNamed) {
    PackagedCopy copy;
    fs::remove(copy.folder() / "scores-B.sqlite");
    // The stream is a temporary, so the text is flushed and the file closed at the end of this
    // statement, before the validator runs. SQLite can open such a file without an error, because
    // it reads the header on first use; the fault shows only when something is read.
    std::ofstream(copy.folder() / "scores-A.sqlite", std::ios::trunc) << "not a database, just text\n";
    const std::vector<std::string> faults = ValidatePackagedData(copy.folder());
    EXPECT_THAT(faults, Contains(HasSubstr("scores-B.sqlite: missing from")));
    EXPECT_THAT(faults, Contains(HasSubstr("scores-A.sqlite: is not a readable SQLite database")));
    // SQLite's default open mode creates a file that is not there, which would leave an empty one
    // in the folder and hide the real fault from the next run.
    EXPECT_FALSE(fs::exists(copy.folder() / "scores-B.sqlite")) << "checking must not create files";
    // The progress file is still checked on its own and is fine.
    for (const std::string& fault : faults) EXPECT_THAT(fault, ::testing::Not(HasSubstr("scores.sqlite:")));
}

TEST(DataValidator, TheTuningTableBesideTheDatabasesIsChecked) {
    PackagedCopy copy;
    nlohmann::json table = nlohmann::json::parse(std::ifstream(copy.folder() / "tuning.json"));
    // Station 3001 exists in scores.sqlite and 9999 does not. The list itself is well formed, so
    // only a comparison with the database can find this fault.
    table["levelGrowth"]["stations"][1]["ids"] = {3001, 9999};
    table["boost"]["deliveryMultiplier"] = 0;
    std::ofstream(copy.folder() / "tuning.json", std::ios::trunc) << table.dump();
    // ElementsAre wants exactly one line: while the table has a fault of its own, station 9999 is
    // not reported yet.
    EXPECT_THAT(ValidatePackagedData(copy.folder()),
                ::testing::ElementsAre(HasSubstr("tuning.json: boost.deliveryMultiplier is not a whole number")));
    // With 2 in place the table passes on its own, and the station fault, still in `table` from
    // above, becomes the single line.
    table["boost"]["deliveryMultiplier"] = 2;
    std::ofstream(copy.folder() / "tuning.json", std::ios::trunc) << table.dump();
    EXPECT_THAT(ValidatePackagedData(copy.folder()),
                ::testing::ElementsAre("tuning.json: levelGrowth.stations names station 9999, which scores.sqlite has "
                                       "no idle_item row for"));
    // Without a table there are no station ids to compare, so the missing file is again the single
    // line.
    fs::remove(copy.folder() / "tuning.json");
    EXPECT_THAT(ValidatePackagedData(copy.folder()), ::testing::ElementsAre(HasSubstr("tuning.json: missing from")));
}

}  // namespace
