#pragma once
// Moving a whole save between data folders as one file (see save_file.h). Both calls work
// on a data folder whose game is not running, in this process or any other.
#include <filesystem>

// Writes the save of `dataDir` to `file`. Throws SaveFileError when there is no save or
// when it would not load, StoreError when the progress file cannot be read; `file` is then
// left as it was.
void ExportSave(const std::filesystem::path& dataDir, const std::filesystem::path& file);

struct ImportResult {
    std::filesystem::path backup;  // the replaced save; empty when the folder held none
    std::filesystem::path keptAs;  // a replaced progress file too damaged to back up
};

// Checks `file` completely and only then replaces the save of `dataDir` with it in one
// switch (save_folder::Install), after writing the save it replaces into the backups (or,
// when that save is damaged, keeping its progress file aside). Throws SaveFileError with
// the data folder untouched when the file is damaged, cut short, foreign, not a regular
// file, too large or from a newer version of the game; SaveUnreadable when the save it
// would replace cannot be read now; save_folder::SwitchFailed when the switch failed.
ImportResult ImportSave(const std::filesystem::path& dataDir, const std::filesystem::path& file);
