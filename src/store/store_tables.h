#pragma once
// Every table the game's database files must hold, made from the row classes' column
// declarations: the only list of tables. The opening check and the data validator read it,
// and a test holds data/schema.sql to it.
#include <string_view>
#include <vector>

struct StoreTable {
    std::string_view name;
    std::vector<std::string_view> columns;
    std::vector<std::string_view> types;  // "INTEGER", "TEXT" or "REAL", as declared in SQL
};

const std::vector<StoreTable>& AllStoreTables();
