/*
 * Runs SQLite's integrity check first and then compares the columns of each declared table with
 * those the database reports. The first fault ends the check with a StoreError, so returning
 * normally means success. Extra tables and columns are not looked at.
 */
#include "store/database_check.h"

#include <algorithm>
#include <vector>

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
}
