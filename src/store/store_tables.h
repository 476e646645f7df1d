#pragma once
// Every table the game's database files must hold, with its declared column names.
#include <string_view>
#include <vector>

struct StoreTable {
    std::string_view name;
    std::vector<std::string_view> columns;
    std::vector<std::string_view> types;  // "INTEGER", "TEXT" or "REAL", as declared in SQL
};

const std::vector<StoreTable>& AllStoreTables();
