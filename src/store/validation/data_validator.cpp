/*
 * Inspects the packaged database files and the tuning table of one folder and returns the faults
 * found as text lines, an empty list when there are none. ValidatePackagedData hands the folder to
 * a PackagedDataCheck, whose Run opens the progress file, then the domain files, and compares the
 * two kinds with each other. The table check comes first for each file, since it records which
 * tables have the expected columns and the later queries skip the rest. Faults gather in one
 * shared list instead of ending the run, so a single pass can report many rows.
 */
#include "store/validation/data_validator.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "core/clicker_calculation.h"
#include "core/level_growth.h"
#include "core/tuning.h"
#include "store/store_tables.h"
#include "store/validation/check_context.h"
#include "store/validation/field_text.h"
#include "store/validation/legacy_checks.h"
#include "store/validation/read_only_database.h"

namespace {

using field_text::IsInteger;
using field_text::Show;
using field_text::Split;

constexpr const char* kProgressFile = "scores.sqlite";
constexpr const char* kDomainFiles[] = {"scores-A.sqlite", "scores-B.sqlite"};
constexpr const char* kStartCreature = "2808";
constexpr int kHighestLoadedLevel = 46;  // creatures above this player level are never loaded

using Row = ReadOnlyDatabase::Row;

// Big numbers as the catalogue stores them: value and exponent columns of one table.
struct BigNumberColumns {
    const char* table;
    const char* key;
    // The exponent column has no field here: CheckBigNumbers adds "_exp" to this name, so
    // unlock_price is read together with unlock_price_exp. An entry therefore fits only a table
    // that holds both columns.
    const char* value;
};

// A table appears once for each of its value columns, so idle_item_level_up is queried four times
// and one row can be reported under several columns. The names are pasted into the SQL text, not
// bound, so they must stay plain identifiers.
constexpr BigNumberColumns kProgressBigNumbers[] = {
    {"idle_game_info", "idle_game_id", "unlock_price"},
    {"idle_item", "idle_item_id", "starting_price"},
    {"idle_item_level_up", "level_up_id", "level_up_price"},
    {"idle_item_level_up", "level_up_id", "total_reward"},
    {"idle_item_level_up", "level_up_id", "mining_speed"},
    {"idle_item_level_up", "level_up_id", "worker_capacity"},
    {"idle_manager", "manager_id", "buy_price"},
    {"idle_resources", "resid", "amount"},
    {"idle_my_item", "idle_my_item_id", "box_cash"},
};
constexpr BigNumberColumns kDomainBigNumbers[] = {
    {"idle_manager", "manager_id", "buy_price"},
};

// The digit strings the big-number arithmetic expects: digits only and no leading zero,
// since a leading zero makes comparison by length go wrong.
bool IsDigitString(const std::optional<std::string>& text) {
    // NULL and empty text both fail, so callers may read the characters of a passing value without
    // testing it again.
    if (!text || text->empty()) return false;
    for (char c : *text) {
        if (c < '0' || c > '9') return false;
    }
    // A single character passes so that "0" itself is valid. "05" fails: compared by length it
    // would rank above "7".
    return text->size() == 1 || (*text)[0] != '0';
}

// A price as the wallet parses it: entries "resource,amount" separated by ";". Entries
// without exactly two parts are skipped by the game; the parts of the others must be numbers.
bool IsCostString(const std::optional<std::string>& text) {
    if (!text) return false;
    for (const std::string& entry : Split(*text, ';')) {
        const std::vector<std::string> parts = Split(entry, ',');
        // Both parts must be integers, but an entry with another number of parts is left alone.
        // "1001,50;7" passes because "7" is one part, while "1001,abc" fails on its second part.
        if (parts.size() == 2 && !(IsInteger(parts[0]) && IsInteger(parts[1]))) return false;
    }
    return true;
}

// Skill ids of a fighter row: whole numbers separated by ",".
bool IsSkillList(const std::optional<std::string>& text) {
    // The trailing comma is refused before the split, so the answer does not depend on how Split
    // treats an empty last part. NULL and empty text fail too: a fighter row must list at least
    // one skill.
    if (!text || text->empty() || text->back() == ',') return false;
    for (const std::string& id : Split(*text, ',')) {
        // Ids follow the digit-string rule, so "12,7" passes while "12,07" fails on its leading
        // zero and "12, 7" on its space.
        if (!IsDigitString(id)) return false;
    }
    return true;
}

// Holds the state of one run: the opened databases, the usable tables per file and the fault
// lines. It implements CheckContext so that the legacy checks work with the same table results and
// add to the same list. The pointers to databases handed around in a run borrow from open_ and end
// with this object.
class PackagedDataCheck : public CheckContext {
  public:
    explicit PackagedDataCheck(const std::filesystem::path& folder) : folder_(folder) {}

    // CheckTables must run before the other checks of the same file, because Rows and Count yield
    // nothing for a table it has not accepted. The progress file goes first, as the domain checks
    // compare against it. When it cannot be opened, the domain files still get the checks that
    // need no second file.
    std::vector<std::string> Run() {
        ReadOnlyDatabase* progress = Open(kProgressFile);
        if (progress) {
            CheckTables(kProgressFile, *progress);
            CheckIdleCatalogue(*progress);
            CheckBigNumbers(kProgressFile, *progress, kProgressBigNumbers);
        }
        std::vector<PackagedFile> domains;
        for (const char* file : kDomainFiles) {
            ReadOnlyDatabase* domain = Open(file);
            if (!domain) continue;
            // Only files that opened are listed, so the legacy checks receive no null database
            // from here.
            domains.push_back({file, domain});
            CheckTables(file, *domain);
            CheckBigNumbers(file, *domain, kDomainBigNumbers);
            CheckCreatures(file, *domain, progress);
            if (!progress) continue;
            // Lists come from the domain file, single rows from the progress file.
            CheckSharedRows(file, *domain, *progress, "idle_manager", "manager_id");
            for (const auto& [table, key] : LegacyCatalogueTables())
                CheckSharedRows(file, *domain, *progress, table, key);
        }
        if (progress) CheckLegacyRows(*this, {kProgressFile, progress}, domains);
        // Called even without a progress file, since the tuning table's own faults can be found
        // without a database.
        CheckTuning(progress);
        // The list is moved out, which makes a PackagedDataCheck good for a single Run.
        return std::move(faults_);
    }

    void Fault(const std::string& file, const std::string& text) override { faults_.push_back(file + ": " + text); }

    bool Usable(const std::string& file, const std::string& table) const override {
        // Looks the file up with find because this method is const and operator[] would insert. A
        // file without any accepted table has no entry, which counts as not usable.
        const auto it = usable_.find(file);
        return it != usable_.end() && it->second.count(table) > 0;
    }

    // Rows of a query on a table that passed the table check; a table that did not is
    // already reported, so its checks are skipped.
    std::vector<Row> Rows(const std::string& file, const ReadOnlyDatabase& db, const std::string& table,
                          const std::string& sql, const std::vector<std::string>& params = {}) override {
        // An empty result can mean an unusable table, a failed query or no matching rows. A caller
        // that reports absent rows has to test usable_ itself, or a table fault would bring a
        // second, misleading line.
        if (!usable_[file].count(table)) return {};
        std::string failure;
        std::vector<Row> rows = db.Query(sql, params, failure);
        if (!failure.empty()) Fault(file, table + ": cannot be read: " + failure);
        return rows;
    }

  private:
    // Returns a borrowed pointer, or null after the reason has been reported, so callers just skip
    // the file.
    ReadOnlyDatabase* Open(const char* file) {
        const std::filesystem::path path = folder_ / file;
        std::error_code ec;
        // The overload with an error code does not throw on a file system error; such a path is
        // reported as missing like an absent one.
        if (!std::filesystem::is_regular_file(path, ec)) {
            Fault(file, "missing from " + folder_.string());
            return nullptr;
        }
        auto db = std::make_unique<ReadOnlyDatabase>(path);
        if (!db->error().empty()) {
            Fault(file, "is not a readable SQLite database (" + db->error() + ")");
            return nullptr;
        }
        // The map holds the database through a unique_ptr, so the returned address stays valid
        // when further files are opened.
        return (open_[file] = std::move(db)).get();
    }

    // `where` goes into the SQL as it is, with its values bound through `params`. The result is 0
    // for an unusable table as well as for no match, which is why the callers test usable_ before
    // they treat 0 as a fault.
    long long Count(const std::string& file, const ReadOnlyDatabase& db, const std::string& table,
                    const std::string& where, const std::vector<std::string>& params) {
        const std::vector<Row> rows =
            Rows(file, db, table, "SELECT count(*) FROM " + table + " WHERE " + where, params);
        return rows.empty() || !rows[0][0] ? 0 : std::stoll(*rows[0][0]);
    }

    // Compares the column names by position, because later code reads rows by index and
    // CheckSharedRows selects "*". With a, b, c expected and a, c, b found, the line names column
    // 2 as 'c', expected 'b'. The first problem ends the comparison of that table, and a table
    // with a problem stays out of usable_, which switches off the queries on it.
    void CheckTables(const std::string& file, const ReadOnlyDatabase& db) {
        for (const StoreTable& table : AllStoreTables()) {
            const std::string name(table.name);
            std::string failure;
            const std::vector<Row> rows = db.Query("SELECT name FROM pragma_table_info(?)", {name}, failure);
            if (!failure.empty() || rows.empty()) {
                Fault(file, "table " + name + " is missing");
                continue;
            }
            const std::vector<std::string> expected(table.columns.begin(), table.columns.end());
            std::optional<std::string> problem;
            for (std::size_t i = 0; i < expected.size() && !problem; ++i) {
                if (i >= rows.size()) {
                    problem = "lacks column " + expected[i];
                } else if (rows[i][0] != expected[i]) {
                    problem = "column " + std::to_string(i + 1) + " is " + Show(rows[i][0]) + ", expected '" +
                              expected[i] + "'";
                }
            }
            // Reached without a problem only when all expected columns matched, so what is left to
            // find is extra columns at the end.
            if (!problem && rows.size() > expected.size()) {
                problem =
                    "has " + std::to_string(rows.size()) + " columns, expected " + std::to_string(expected.size());
            }
            if (problem) {
                Fault(file, "table " + name + " " + *problem);
            } else {
                usable_[file].insert(name);
            }
        }
    }

    void CheckIdleCatalogue(const ReadOnlyDatabase& db) {
        const std::string file = kProgressFile;
        if (usable_[file].count("idle_game_info") &&
            Count(file, db, "idle_game_info", "idle_game_id = ?", {"1"}) == 0) {
            Fault(file, "idle_game_info: no row with idle_game_id 1, the idle game every player gets");
        }
        if (usable_[file].count("idle_resources") && Count(file, db, "idle_resources", "resid = ?", {"1001"}) == 0) {
            Fault(file,
                  "idle_resources: no row with resid 1001, the player's cash; the game never "
                  "creates it");
        }

        const std::vector<Row> stations = Rows(file, db, "idle_item",
                                               "SELECT idle_item_id, item_type FROM idle_item WHERE idle_game_id = 1 "
                                               "ORDER BY idle_item_id");
        // Must come before the counts below: for an unusable table `stations` is empty, and both
        // top-cell stations and the floors would be reported as absent.
        if (!usable_[file].count("idle_item")) return;
        // The query sorts by id, so the ids within each type are ascending. A type without
        // stations gets an empty list on its first lookup below, which the count then reports as
        // 0.
        std::map<std::string, std::vector<long long>> idsByType;
        for (const Row& row : stations) idsByType[row[1].value_or("")].push_back(std::stoll(row[0].value_or("0")));
        const struct {
            const char* type;
            const char* what;
        } topCell[] = {{"101", "warehouse"}, {"102", "storage"}};
        long long lastTopCell = 0;
        for (const auto& station : topCell) {
            const std::size_t n = idsByType[station.type].size();
            if (n != 1) {
                Fault(file, "idle_item: " + std::to_string(n) + " " + station.what + " stations (item_type " +
                                station.type + ") in game 1, expected exactly one");
            }
            // Keeps the highest id of both station types. With the warehouse at 1, the storage at
            // 3 and floors at 2 and 4, the result is 3 and floor 2 is reported. It stays 0 when
            // neither station exists, so floors with positive ids then draw no order fault.
            for (long long id : idsByType[station.type]) lastTopCell = std::max(lastTopCell, id);
        }
        const std::vector<long long>& floors = idsByType["103"];
        if (floors.empty()) Fault(file, "idle_item: no habitat floor (item_type 103) in game 1");
        for (long long id : floors) {
            // A bought creature goes to the station at floor index + 2, which holds only while
            // both top-cell stations come first in id order.
            if (id < lastTopCell) {
                Fault(file, "idle_item row " + std::to_string(id) +
                                ": floor comes before the warehouse or the storage in id order, so "
                                "creatures bought for floors would land on the wrong station");
            }
        }
        // All stations of game 1 need a base row, whatever their type; the flag adds the test for
        // zero figures, which applies to floors alone.
        for (const Row& station : stations) CheckBaseRow(db, *station[0], station[1].value_or("") == "103");
        CheckTutorialFloors(db);
    }

    // Only the first floor is ready at the start, and until the tutorial has passed it only
    // the floor with item_order 1 shows its unlock button; its last steps wait on the floor
    // with item_order 2. The floor list also ends at the first disabled floor.
    void CheckTutorialFloors(const ReadOnlyDatabase& db) {
        const std::string file = kProgressFile;
        const std::vector<Row> first = Rows(file, db, "idle_item",
                                            "SELECT idle_item_id, item_order, item_disable FROM idle_item "
                                            "WHERE idle_game_id = 1 AND item_type = 103 ORDER BY idle_item_id LIMIT 2");
        // Runs over the floors found, at most two, so a catalogue with one floor gets no line
        // about a second. The position gives the expected item_order: index 0 expects "1", index 1
        // expects "2".
        for (std::size_t i = 0; i < first.size(); ++i) {
            const std::string id = first[i][0].value_or("?"), expected = std::to_string(i + 1);
            const char* which = i == 0 ? "the first floor" : "the second floor";
            if (first[i][1] != expected) {
                Fault(file, "idle_item row " + id + ": " + which + " has item_order " + Show(first[i][1]) +
                                ", expected " + expected +
                                (i == 0 ? "; the tutorial would keep every floor locked"
                                        : "; the tutorial would not end there"));
            }
            // The value is compared as text and may be NULL, so anything other than "0" counts as
            // disabled here.
            if (first[i][2] != "0") {
                Fault(file, "idle_item row " + id + ": " + which + " is disabled (item_disable " + Show(first[i][2]) +
                                "), so the floor list ends before it");
            }
        }
    }

    // A floor's load is a whole number of digs at every level a station can reach, or its
    // creature digs once more for a remainder and delivers less than its level promises.
    // The figures are the game's own level formulas on the base row.
    void CheckFloorLoads(const ReadOnlyDatabase& db, const Tuning& tuning) {
        using CC = ClickerCalculation;
        const std::string file = kProgressFile;
        // The subquery picks the lowest level_up_id of each station, the same base row that
        // CheckBaseRow reads with its ORDER BY and LIMIT 1.
        const std::vector<Row> bases =
            Rows(file, db, "idle_item_level_up",
                 "SELECT b.level_up_id, b.idle_item_id, b.mining_speed, b.mining_speed_exp, b.worker_capacity, "
                 "b.worker_capacity_exp FROM idle_item_level_up b JOIN idle_item i ON i.idle_item_id = b.idle_item_id "
                 "WHERE i.item_type = 103 AND b.level_up_id = (SELECT MIN(level_up_id) FROM idle_item_level_up "
                 "WHERE idle_item_id = b.idle_item_id) ORDER BY b.idle_item_id");
        for (const Row& row : bases) {
            // The big-number arithmetic below expects digit strings, so a row with a bad figure
            // must be left out before its values reach it.
            if (!IsDigitString(row[2]) || !IsDigitString(row[3]) || !IsDigitString(row[4]) || !IsDigitString(row[5]))
                continue;  // reported as not a digit string
            LevelGrowth::Base base;
            base.idleItemId = std::stoi(row[1].value_or("0"));
            base.floor = true;
            base.miningSpeed = {*row[2], *row[3]};
            base.workerCapacity = {*row[4], *row[5]};
            if (CC::isNumberZero(base.miningSpeed) || base.miningSpeed[1] != "0" || base.miningSpeed[0].size() > 18)
                continue;  // reported by the base-row check, or no dig count could fit it
            // The digs of a load are those of the base row at every level, or the load is off.
            const BigNumber digs = CC::division(base.workerCapacity, base.miningSpeed);
            // With a base speed of 20 and a load of 60, digs is 3. A level with speed 25 and load
            // 75 passes, as 3 times 25 is 75; a level with speed 25 and load 80 is reported. Level
            // 1 is part of the loop, so the base figures go through the same test.
            for (int level = 1; level <= tuning.highestLevel; ++level) {
                const BigNumber speed = LevelGrowth::ValueAt(tuning, base, LevelFigure::MiningSpeed, level);
                const BigNumber load = LevelGrowth::ValueAt(tuning, base, LevelFigure::WorkerCapacity, level);
                const BigNumber whole = CC::multiplication(speed, digs);
                // Equality is expressed as neither number being smaller than the other.
                if (!CC::isSmaller(whole, load) && !CC::isSmaller(load, whole)) continue;
                Fault(file, "idle_item_level_up row " + row[0].value_or("?") + ": floor " + *row[1] + " at level " +
                                std::to_string(level) + " carries " + CC::getStringValueForData(load) + " at " +
                                CC::getStringValueForData(speed) + " a dig, not a whole number of digs");
                break;  // one line a floor: the first level that is off
            }
        }
    }

    // The level formulas read a station's first level-up row unconditionally.
    void CheckBaseRow(const ReadOnlyDatabase& db, const std::string& stationId, bool isFloor) {
        const std::string file = kProgressFile;
        const std::vector<Row> base = Rows(file, db, "idle_item_level_up",
                                           "SELECT level_up_id, mining_speed, worker_capacity FROM idle_item_level_up "
                                           "WHERE idle_item_id = ? ORDER BY level_up_id LIMIT 1",
                                           {stationId});
        // Separates an unusable table, already reported, from a station that has no level-up row.
        if (!usable_[file].count("idle_item_level_up")) return;
        if (base.empty()) {
            Fault(file,
                  "idle_item row " + stationId + ": no idle_item_level_up row; the level formulas need its base row");
            return;
        }
        if (!isFloor) return;
        // The order must match the SELECT above: figures[i] names the value in column 1 + i, after
        // level_up_id in column 0.
        const char* figures[] = {"mining_speed", "worker_capacity"};
        for (int i = 0; i < 2; ++i) {
            if (base[0][1 + i] == "0") {
                Fault(file, "idle_item_level_up row " + base[0][0].value_or("?") + ": " + figures[i] + " of floor " +
                                stationId + " is 0, so its creature never delivers");
            }
        }
    }

    // N is taken from the array, so the progress and the domain list can differ in length without
    // a separate count to keep in step.
    template <std::size_t N>
    void CheckBigNumbers(const std::string& file, const ReadOnlyDatabase& db, const BigNumberColumns (&columns)[N]) {
        for (const BigNumberColumns& c : columns) {
            const std::string value = c.value, exp = value + "_exp";
            const std::vector<Row> rows = Rows(
                file, db, c.table,
                "SELECT " + std::string(c.key) + ", " + value + ", " + exp + " FROM " + c.table + " ORDER BY " + c.key);
            for (const Row& row : rows) {
                // Column 1 is the value and column 2 its exponent. They are tested separately, so
                // a row with both wrong gives two lines.
                for (int i = 1; i <= 2; ++i) {
                    if (!IsDigitString(row[i])) {
                        Fault(file, std::string(c.table) + " row " + row[0].value_or("?") + ": " +
                                        (i == 1 ? value : exp) + " " + Show(row[i]) + " is not a digit string");
                    }
                }
            }
        }
    }

    // `progress` may be null; the comparison with the floors at the end is the one check that
    // needs it.
    void CheckCreatures(const std::string& file, const ReadOnlyDatabase& db, const ReadOnlyDatabase* progress) {
        const std::vector<Row> start =
            Rows(file, db, "product_info", "SELECT level FROM product_info WHERE productid = ?", {kStartCreature});
        if (usable_[file].count("product_info")) {
            if (start.empty()) {
                Fault(file, std::string("product_info: no row for the start creature ") + kStartCreature);
            } else if (!start[0][0] || std::stoll(*start[0][0]) > kHighestLoadedLevel) {
                Fault(file, std::string("product_info row ") + kStartCreature + ": the start creature has level " +
                                Show(start[0][0]) + ", above " + std::to_string(kHighestLoadedLevel) +
                                ", so it is never loaded");
            }
        }

        // Rows tests only the table it is given, here product_info, so the joined fighter_info
        // needs its own test. The left join keeps creatures without a fighter row, and their
        // f.productid is NULL.
        if (usable_[file].count("fighter_info")) {
            for (const Row& row : Rows(file, db, "product_info",
                                       "SELECT p.productid FROM product_info p LEFT JOIN fighter_info f "
                                       "ON f.productid = p.productid WHERE f.productid IS NULL ORDER BY "
                                       "p.productid")) {
                Fault(file, "fighter_info: no row for creature " + row[0].value_or("?"));
            }
        }
        for (const Row& row :
             Rows(file, db, "fighter_info", "SELECT productid, skills FROM fighter_info ORDER BY productid")) {
            if (!IsSkillList(row[1])) {
                Fault(file, "fighter_info row " + row[0].value_or("?") + ": skills " + Show(row[1]) +
                                " is not a list of skill ids separated by ','");
            }
        }

        const std::vector<Row> loaded = Rows(file, db, "product_info",
                                             "SELECT productid, rarity, buy_price, sell_price FROM product_info "
                                             "WHERE level <= ? ORDER BY productid",
                                             {std::to_string(kHighestLoadedLevel)});
        // A set, so each rarity is looked up once per upgrade table however many creatures share
        // it.
        std::set<std::string> rarities;
        for (const Row& row : loaded) {
            rarities.insert(row[1].value_or("NULL"));
            const char* names[] = {"buy_price", "sell_price"};
            for (int i = 0; i < 2; ++i) {
                if (!IsCostString(row[2 + i])) {
                    Fault(file, "product_info row " + row[0].value_or("?") + ": " + names[i] + " " + Show(row[2 + i]) +
                                    " is not a cost string");
                }
            }
        }
        // Every creature is bought at tier 0 and looks up its upgrade rows by tier and rarity.
        for (const char* table : {"fighter_update", "fighter_evolve"}) {
            if (!usable_[file].count(table)) continue;
            for (const std::string& rarity : rarities) {
                if (Count(file, db, table, "tier = 0 AND rarity = ?", {rarity}) == 0) {
                    Fault(file, std::string(table) + ": no row for tier 0 and rarity " + rarity +
                                    ", which bought creatures of that rarity look up");
                }
            }
        }

        // Both tables must be usable, or the comparison would set a real count against an empty
        // one. With 30 floors, 28 loaded creatures are reported and 30 are enough.
        if (progress && usable_[kProgressFile].count("idle_item") && usable_[file].count("product_info")) {
            const long long floors =
                Count(kProgressFile, *progress, "idle_item", "idle_game_id = 1 AND item_type = ?", {"103"});
            if (static_cast<long long>(loaded.size()) < floors) {
                Fault(file, "product_info: " + std::to_string(loaded.size()) + " creatures can be bought but " +
                                kProgressFile + " has " + std::to_string(floors) +
                                " floors, and each floor takes a different creature");
            }
        }
    }

    // A table whose list comes from the domain file while single rows are read from the
    // progress file: every domain row must be there unchanged.
    void CheckSharedRows(const std::string& file, const ReadOnlyDatabase& domain, const ReadOnlyDatabase& progress,
                         const std::string& table, const std::string& key) {
        // The comparison runs one way: rows found only in the progress file are accepted. Rows are
        // matched by their first column, so `key`, which just sorts them, should name that column.
        if (!usable_[kProgressFile].count(table)) return;
        const std::string sql = "SELECT * FROM " + table + " ORDER BY " + key;
        std::map<std::string, Row> shared;
        for (Row& row : Rows(kProgressFile, progress, table, sql)) shared[row[0].value_or("")] = row;
        for (const Row& row : Rows(file, domain, table, sql)) {
            const auto it = shared.find(row[0].value_or(""));
            if (it == shared.end()) {
                Fault(file, table + " row " + row[0].value_or("?") + ": missing from " + kProgressFile +
                                ", where single rows are read");
            } else if (it->second != row) {
                Fault(file, table + " row " + row[0].value_or("?") + ": differs from the row in " + kProgressFile);
            }
        }
    }

    // The tuning table beside the databases; the stations its growth factors name must be
    // in the catalogue, or a renumbered station would silently take the others' factors.
    void CheckTuning(const ReadOnlyDatabase* progress) {
        const std::vector<std::string> faults = Tuning::Faults(folder_);
        // These lines are added as they come, without the file prefix that Fault puts in front.
        faults_.insert(faults_.end(), faults.begin(), faults.end());
        // The table is loaded only after Faults has found nothing in it. The checks below also
        // need the station rows, so they stop here without a usable idle_item.
        if (!faults.empty() || !progress || !usable_[kProgressFile].count("idle_item")) return;
        const Tuning tuning = Tuning::Load(folder_);
        CheckFloorLoads(*progress, tuning);
        for (const Tuning::StationGrowth& station : tuning.stationGrowth) {
            for (int id : station.ids) {
                if (Count(kProgressFile, *progress, "idle_item", "idle_item_id = ?", {std::to_string(id)}) == 0)
                    faults_.push_back(std::string(Tuning::FileName) + ": levelGrowth.stations names station " +
                                      std::to_string(id) + ", which " + kProgressFile + " has no idle_item row for");
            }
        }
    }

    std::filesystem::path folder_;
    std::vector<std::string> faults_;
    // Owns the databases for the whole run; the raw pointers in Run and in PackagedFile refer to
    // these.
    std::map<std::string, std::unique_ptr<ReadOnlyDatabase>> open_;
    std::map<std::string, std::set<std::string>> usable_;  // per file, the tables with the right columns
};

}  // namespace

// The lines are moved out of the temporary checker, so they outlive it while the databases close
// with it.
std::vector<std::string> ValidatePackagedData(const std::filesystem::path& folder) {
    return PackagedDataCheck(folder).Run();
}
