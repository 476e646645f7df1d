#pragma once
// The start-up step for a damaged save. Before anything reads the data folder, a switch of
// saves a kill interrupted is completed and the progress file is checked; one that fails
// SQLite's integrity check, lacks a table or column of the game, holds an object the game
// does not make or a value the game cannot read is replaced by the newest backup that
// passes every check, progress and preferences together in one switch, the damaged files
// kept under new names (never deleted). With no good backup the damaged file is moved
// aside, so the game starts a new one. A file that cannot be read now (an I/O error, a
// full disk, a file another program holds) is no damage: nothing is touched and the start
// fails, saying why.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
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

// The save cannot be read now; it is left as it is.
class SaveUnreadable : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class StoreError;

// Throws SaveUnreadable, naming the folder and the cause, when `e` is a failure of reading
// `dataDir`'s file now (an I/O error, a full disk, a file another program holds) rather
// than a fault of the file itself.
void ThrowIfCannotReadNow(const StoreError& e, const std::filesystem::path& dataDir);

// The reason the progress file of `dataDir` cannot be used, or empty when it can (or does
// not exist yet). Throws SaveUnreadable when it cannot be read now.
std::string ProgressFault(const std::filesystem::path& dataDir);

// Throws SaveUnreadable as ProgressFault does, and when a damaged save cannot be replaced
// now (a full disk); nothing has then been replaced.
ProgressRecovery RecoverProgress(const std::filesystem::path& dataDir);
