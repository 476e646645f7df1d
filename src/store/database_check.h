#pragma once
// Whether a database file is one the game can use: intact, with every table of the game,
// and every value readable as the game reads it.
#include <string>

class Connection;

// Throws StoreError under `label` and `operation` unless `database` passes SQLite's
// integrity check, holds every table of the game with every declared column and nothing
// else (no view, trigger or table of its own), and every value reads as the game reads
// it: whole numbers within 32 bits, amounts of digits only; and every station of the
// progress has its row and its level-up row in the save's station tables, as the loader
// needs. The message names the table, the row and the column, never the value.
void CheckGameDatabase(const Connection& database, const std::string& label, const std::string& operation);
