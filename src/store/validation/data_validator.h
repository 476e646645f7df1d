#pragma once
// Checks the three packaged database files of a folder against what the game needs of
// them before it can start: the tables, the idle catalogue, the wallets' rows and the
// creature catalogues. Opens the files read-only.
#include <filesystem>
#include <string>
#include <vector>

// One line per fault, naming the file, the table and the row; empty when the data is fit.
std::vector<std::string> ValidatePackagedData(const std::filesystem::path& folder);
