#pragma once
// The thirty tables every packaged file holds, with their columns in order. The record
// family maps rows by column name and the game creates no table, so a file that lacks one
// of them, or holds it with other columns, fails at the first read of that table.
#include <string_view>
#include <vector>

struct ExpectedTable {
    std::string_view name;
    std::string_view columns;  // column names in order, separated by single spaces
};

const std::vector<ExpectedTable>& ExpectedTables();
