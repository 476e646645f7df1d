#pragma once
// The folder "backups" of the data folder: numbered save files, of which the newest ten
// are kept. Numbers, not dates, order them, so a clock set back cannot make a new backup
// look old. Only names of exactly six digits count, and when the highest number is taken
// the backups are numbered again from 1, so a planted name cannot stop the numbering.
#include <filesystem>
#include <vector>

#include "store/save_file.h"

class Connection;

class SaveBackups {
  public:
    static constexpr std::size_t Kept = 10;

    explicit SaveBackups(const std::filesystem::path& dataDir);
    const std::filesystem::path& Folder() const { return folder_; }

    // Writes `save` as the newest backup (a save that would not load is refused with
    // SaveFileError), then removes all but the newest Kept. Returns the new file, or the
    // newest backup when it already holds the same save.
    std::filesystem::path Write(const SaveContent& save);
    // A backup of a running game; a failure is told to the player once (WriteTrouble) until
    // a backup is written again, and the game goes on without it.
    bool TryWrite(const Connection& progress, const std::filesystem::path& preferencesFile);
    // The backup files, newest first.
    std::vector<std::filesystem::path> NewestFirst() const;

  private:
    std::filesystem::path folder_;
};
