/*
 * Builds a database from the schema text and compares it with the tables that the code declares.
 * Table names are compared as sets first, then the column names and types of each declared table
 * as ordered lists, so a swapped pair of columns fails too.
 */
#include "store/store_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "store/connection.h"
#include "store/statement.h"
#include "store_fixture.h"

namespace {

class StoreTablesTest : public StoreTest {};

// The column lists of the code and the schema text describe the same tables, column for
// column, in the same order.
TEST_F(StoreTablesTest, DeclarationsMatchTheSchemaText) {
    MakeDatabase(root / "schema.sqlite");
    const Connection database(root / "schema.sqlite");
    std::set<std::string> inFile, declared;
    // SQLite creates sqlite_sequence itself for AUTOINCREMENT, so no declaration is expected for
    // it.
    Statement tables(database, "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence'",
                     "sqlite_master", "select");
    while (tables.Step()) inFile.insert(*tables.ColumnText(0));
    for (const StoreTable& table : AllStoreTables()) declared.emplace(table.name);
    EXPECT_EQ(inFile, declared);
    // The set drops repeated names, so it is smaller than the list when a table is declared twice.
    EXPECT_EQ(declared.size(), AllStoreTables().size()) << "a table is declared twice";
    for (const StoreTable& table : AllStoreTables()) {
        SCOPED_TRACE(std::string(table.name));
        Statement info(database, "SELECT name, type FROM pragma_table_info(?)", "pragma", "select");
        info.Bind(1, std::optional<std::string>(std::string(table.name)));
        std::vector<std::string> columns, types;
        while (info.Step()) {
            columns.push_back(*info.ColumnText(0));
            types.push_back(*info.ColumnText(1));
        }
        EXPECT_EQ(columns, std::vector<std::string>(table.columns.begin(), table.columns.end()));
        EXPECT_EQ(types, std::vector<std::string>(table.types.begin(), table.types.end()));
    }
}

}  // namespace
