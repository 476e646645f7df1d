#pragma once
// Every table the game's database files must hold, with its declared column names.
#include <string_view>
#include <vector>

struct StoreTable {
    std::string_view name;
    std::vector<std::string_view> columns;
};

const std::vector<StoreTable>& AllStoreTables();
