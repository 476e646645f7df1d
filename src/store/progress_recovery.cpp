/*
 * Checks the progress file and, when it cannot be used, puts a backup in its place. ProgressFault
 * turns a failed check into a text, and RecoverProgress acts on that text: it moves the file
 * aside, then tries the backups in turn until one is installed. The ProgressRecovery it returns
 * carries what happened, and Notice builds the player's message from it.
 */
#include "store/progress_recovery.h"

#include <cstdio>

#include "engine/application.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "store/connection.h"
#include "store/database_check.h"
#include "store/save_backups.h"
#include "store/save_folder.h"

namespace fs = std::filesystem;

namespace {

std::string UtcDate(std::int64_t seconds) {
    const auto t = engine::ToDateTime(static_cast<double>(seconds), 0);
    char text[40];
    // Fields are padded with zeros to a fixed width: 0 seconds gives "1970-01-01 00:00 UTC".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d UTC", t.year, t.month, t.day, t.hour, t.minute);
    return text;
}

}  // namespace

std::string ProgressRecovery::Notice() const {
    if (outcome == Outcome::Sound) return {};
    const std::string damaged =
        "The save was damaged (" + problem + "); it is kept as " + keptAs.filename().string() + ". ";
    if (outcome == Outcome::Restored)
        return damaged + "The backup of " + UtcDate(backupCreated) + " (" + restoredFrom.filename().string() +
               ") was restored.";
    return damaged + "No good backup was found, so a new game starts.";
}

std::string ProgressFault(const fs::path& dataDir) {
    const fs::path file = save_folder::ProgressFile(dataDir);
    if (!engine::files::Exists(file)) return {};
    try {
        // Opening is inside the try as well, so a file that cannot be opened is reported the same
        // way as one that fails the check.
        CheckGameDatabase(*Connection::Inspect(file), file.filename().string(), "check");
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

ProgressRecovery RecoverProgress(const fs::path& dataDir) {
    ProgressRecovery recovery;
    recovery.problem = ProgressFault(dataDir);
    if (recovery.problem.empty()) return recovery;
    recovery.keptAs = save_folder::KeepAside(save_folder::ProgressFile(dataDir), "damaged");
    // Holds until a backup is installed, so an empty backup list, or one where each backup is
    // skipped, ends as a new game.
    recovery.outcome = ProgressRecovery::Outcome::NewGame;
    for (const fs::path& backup : SaveBackups(dataDir).NewestFirst()) {
        try {
            // Read comes before the preferences are moved, so a backup that fails here leaves them
            // in place.
            const SaveContent save = save_file::Read(backup);
            // The preferences of the damaged save are kept beside it, not overwritten.
            const fs::path preferences = save_folder::PreferencesFile(dataDir);
            if (engine::files::Exists(preferences)) save_folder::KeepAside(preferences, "replaced");
            save_folder::Install(save, dataDir);
            // Set only once Install has returned; a SaveFileError before this point leaves NewGame
            // standing and the loop goes on to the next backup.
            recovery.outcome = ProgressRecovery::Outcome::Restored;
            recovery.restoredFrom = backup;
            recovery.backupCreated = save.created;
            break;
        } catch (const SaveFileError& e) {
            engine::Debug::LogError(std::string("Backup skipped: ") + e.what());
        }
    }
    return recovery;
}
