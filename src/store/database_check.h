#pragma once
// Whether a database file is one the game can use: intact, and with every table of the game.
#include <string>

class Connection;

// Throws StoreError under `label` and `operation` unless `database` passes SQLite's
// integrity check and holds every table of the game with every declared column.
void CheckGameDatabase(const Connection& database, const std::string& label, const std::string& operation);
