#include "store/database_check.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include "core/custom_math_digits.h"
#include "store/connection.h"
#include "store/statement.h"
#include "store/store_error.h"
#include "store/store_tables.h"

namespace {

// SQLite's verdict can run to a line per damaged page; the first fault and a count say enough.
std::string Summary(std::string_view verdict) {
    std::vector<std::string_view> faults;
    while (!verdict.empty()) {
        // The last line has no newline, so find gives npos and min clamps it to the size. For
        // "a\nb" the first pass drops 2 characters and the second, clamped again, drops the final
        // 1.
        const std::size_t end = std::min(verdict.find('\n'), verdict.size());
        const std::string_view line = verdict.substr(0, end);
        // Lines starting with *** are SQLite's section headings, not faults, and would distort the
        // count.
        if (!line.empty() && !line.starts_with("***")) faults.push_back(line);
        verdict.remove_prefix(std::min(end + 1, verdict.size()));
    }
    if (faults.empty()) return "unknown fault";
    std::string summary(faults.front());
    if (faults.size() > 1) summary += " (and " + std::to_string(faults.size() - 1) + " more faults)";
    return summary;
}

const StoreTable* GameTable(std::string_view name) {
    for (const StoreTable& table : AllStoreTables())
        if (table.name == name) return &table;
    return nullptr;
}

// Tables the store makes for itself beside the game's.
bool StoreOwnTable(std::string_view name) { return name == "sqlite_sequence" || name == "preference_journal"; }

// Only the game's tables and SQLite's own indexes of them: a view or a trigger would run
// its own SQL whenever the game reads or writes.
void CheckObjects(const Connection& database, const std::string& label, const std::string& operation) {
    Statement objects(database, "SELECT type, name, tbl_name FROM sqlite_master", label, operation);
    while (objects.Step()) {
        const std::string type = objects.ColumnText(0).value_or("");
        const std::string name = objects.ColumnText(1).value_or("");
        const std::string table = objects.ColumnText(2).value_or("");
        const bool known = GameTable(table) || StoreOwnTable(table);
        if (type == "table" && known) continue;
        if (type == "index" && known && name.starts_with("sqlite_autoindex_")) continue;
        throw StoreError::For(label, operation, "it holds a " + type + " the game does not make (" + name + ")");
    }
}

// The columns the game reads as big numbers: a text column with a sibling "<name>_exp",
// and that sibling.
bool IsAmount(const StoreTable& table, std::size_t column) {
    const std::string_view name = table.columns[column];
    if (table.types[column] != "TEXT") return false;
    for (std::string_view other : table.columns)
        if (other.size() == name.size() + 4 && other.starts_with(name) && other.ends_with("_exp")) return true;
    if (!name.ends_with("_exp")) return false;
    const std::string_view base = name.substr(0, name.size() - 4);
    return std::find(table.columns.begin(), table.columns.end(), base) != table.columns.end();
}

// Why the game's reading of the value would fail or misread it, or empty. The value
// itself is never repeated: it can be anything of any length.
std::string Refusal(const Statement& row, int index, std::string_view type, bool amount, bool exponent) {
    const int kind = row.ColumnType(index);
    if (kind == SQLITE_NULL) return {};
    if (type == "INTEGER") {
        if (kind != SQLITE_INTEGER) return "does not hold a whole number";
        const std::int64_t value = row.ColumnInt64(index);
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
            return "holds a number beyond 32 bits";
        return {};
    }
    if (type == "REAL") return kind == SQLITE_INTEGER || kind == SQLITE_FLOAT ? "" : "does not hold a number";
    if (kind == SQLITE_BLOB) return "holds bytes, not text";
    if (!amount) return {};
    const std::string text = row.ColumnText(index).value_or("0");
    try {
        const std::string_view digits = decimal::Checked(text, "amount");
        // An exponent the game's arithmetic cannot hold.
        if (exponent) decimal::ToInteger(digits, std::numeric_limits<std::int32_t>::max(), "exponent");
    } catch (const std::invalid_argument&) {
        return "does not hold an amount (digits 0 to 9 only)";
    } catch (const std::out_of_range&) {
        return "holds an exponent beyond 32 bits";
    }
    return {};
}

// Every value of every column as the game reads it.
void CheckValues(const Connection& database, const StoreTable& table, const std::string& label,
                 const std::string& operation) {
    std::string columns;
    for (std::string_view column : table.columns) columns += (columns.empty() ? "" : ", ") + std::string(column);
    Statement rows(database, "SELECT " + columns + " FROM " + std::string(table.name), label, operation);
    while (rows.Step()) {
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            const int index = static_cast<int>(i);
            const bool amount = IsAmount(table, i);
            const std::string why =
                Refusal(rows, index, table.types[i], amount, amount && table.columns[i].ends_with("_exp"));
            if (why.empty()) continue;
            const std::string key = rows.ColumnType(0) == SQLITE_INTEGER ? std::to_string(rows.ColumnInt64(0)) : "?";
            throw StoreError::For(label, operation,
                                  "table " + std::string(table.name) + ", row " + std::string(table.columns[0]) + " " +
                                      key + ": column " + std::string(table.columns[i]) + " " + why);
        }
    }
}

// Every station the progress holds is one the save's own station tables describe, with
// its level-up figures: the loader computes each station's figures from them, and refuses
// (or, for the storage and the warehouse, cannot build the shaft) without them.
void CheckStations(const Connection& database, const std::string& label, const std::string& operation) {
    Statement rows(database,
                   "SELECT m.idle_my_item_id, m.idle_item_id, "
                   "EXISTS (SELECT 1 FROM idle_item i WHERE i.idle_item_id = m.idle_item_id), "
                   "EXISTS (SELECT 1 FROM idle_item_level_up l WHERE l.idle_item_id = m.idle_item_id) "
                   "FROM idle_my_item m ORDER BY m.idle_my_item_id",
                   label, operation);
    while (rows.Step()) {
        const std::string where = "table idle_my_item, row idle_my_item_id " + std::to_string(rows.ColumnInt64(0)) +
                                  ": station " + std::to_string(rows.ColumnInt64(1));
        if (rows.ColumnInt64(2) == 0) throw StoreError::For(label, operation, where + " has no row in idle_item");
        if (rows.ColumnInt64(3) == 0)
            throw StoreError::For(label, operation, where + " has no level-up row in idle_item_level_up");
    }
}

}  // namespace

void CheckGameDatabase(const Connection& database, const std::string& label, const std::string& operation) {
    // SQLite's own complaints ("file is not a database") arrive under the same label.
    Statement check(database, "PRAGMA integrity_check", label, operation);
    while (check.Step()) {
        const auto verdict = check.ColumnText(0).value_or("");
        if (verdict != "ok") throw StoreError::For(label, operation, "the database is damaged: " + Summary(verdict));
    }
    for (const StoreTable& table : AllStoreTables()) {
        const std::string tableName(table.name);
        Statement info(database, "SELECT name FROM pragma_table_info(?)", label, operation);
        info.Bind(1, std::optional<std::string>(tableName));
        std::vector<std::string> present;
        while (info.Step()) present.push_back(info.ColumnText(0).value_or(""));
        if (present.empty()) throw StoreError::For(label, operation, "table " + tableName + " is missing");
        for (std::string_view column : table.columns)
            if (std::find(present.begin(), present.end(), column) == present.end())
                throw StoreError::For(label, operation, "table " + tableName + " lacks column " + std::string(column));
    }
    CheckObjects(database, label, operation);
    for (const StoreTable& table : AllStoreTables()) CheckValues(database, table, label, operation);
    CheckStations(database, label, operation);
}
