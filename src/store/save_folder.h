#pragma once
// The save as it lies in a data folder: the progress database with its journal files, and
// the preference file.
#include <filesystem>
#include <optional>
#include <string_view>

#include "store/save_file.h"

class Connection;

namespace save_folder {

std::filesystem::path ProgressFile(const std::filesystem::path& dataDir);
std::filesystem::path PreferencesFile(const std::filesystem::path& dataDir);

// The save of a running game, through its open progress connection.
SaveContent Capture(const Connection& progress, const std::filesystem::path& preferencesFile);
// The save kept in a data folder whose game is not running; nullopt when it holds none.
// Throws StoreError when the progress file cannot be read as a database.
std::optional<SaveContent> CaptureStored(const std::filesystem::path& dataDir);

// Replaces the save of a data folder whose game is not running. The journal files of the
// replaced database are removed first, so SQLite never replays them onto the new one.
void Install(const SaveContent& save, const std::filesystem::path& dataDir);

// Moves `file` and its journal files to a new name in the same folder ("scores.sqlite" to
// "scores.sqlite.<tag>-20250101-120000"), never over another file. Returns the new name.
std::filesystem::path KeepAside(const std::filesystem::path& file, std::string_view tag);

}  // namespace save_folder
