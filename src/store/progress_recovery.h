#pragma once
// The start-up step for a damaged save. Before anything reads the data folder, the
// progress file is checked; one that fails SQLite's integrity check, lacks a table or
// column of the game, or cannot be opened at all is moved aside (never deleted), and the
// newest backup that passes every check is restored in its place, progress and
// preferences together. With no good backup the folder is left without a progress file,
// so the game starts a new one.
#include <cstdint>
#include <filesystem>
#include <string>

struct ProgressRecovery {
    enum class Outcome { Sound, Restored, NewGame };
    Outcome outcome = Outcome::Sound;
    std::string problem;                 // what was wrong with the progress file
    std::filesystem::path keptAs;        // where the damaged progress file went
    std::filesystem::path restoredFrom;  // the backup restored
    std::int64_t backupCreated = 0;      // when that backup was made, seconds since 1970 UTC

    // What the player is told; empty when the save was sound (or there was none yet).
    std::string Notice() const;
};

// The reason the progress file of `dataDir` cannot be used, or empty when it can (or does
// not exist yet).
std::string ProgressFault(const std::filesystem::path& dataDir);

// Throws only when the damaged file cannot be moved aside; then nothing has been replaced.
ProgressRecovery RecoverProgress(const std::filesystem::path& dataDir);
