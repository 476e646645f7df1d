/*
 * Decides at start whether the progress file can be used and, if it is damaged, puts the newest
 * readable backup in its place. ProgressFault gives a reason for a damaged file and an empty text
 * otherwise; RecoverProgress acts on that reason, and Notice turns the result into a message.
 * Failures to read are kept apart from damage: they leave as SaveUnreadable, so a full disk or a
 * locked file does not lead to the save being replaced.
 */
#include "store/progress_recovery.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/application.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "store/connection.h"
#include "store/database_check.h"
#include "store/save_backups.h"
#include "store/save_folder.h"
#include "store/store_error.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDamagedTag = "damaged";

std::string UtcDate(std::int64_t seconds) {
    const auto t = engine::ToDateTime(static_cast<double>(seconds), 0);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d UTC", t.year, t.month, t.day, t.hour, t.minute);
    return text;
}

// Failures of reading, not of what was read: the same file reads fine another time.
bool ReadFailure(int code) {
    // Extended SQLite codes keep the primary code in the low byte: SQLITE_IOERR_READ is 266
    // (0x10A), which masks to 10, SQLITE_IOERR.
    switch (code & 0xFF) {
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_PROTOCOL: return true;
        default: return false;
    }
}

// "no space left on device in DIR (scores.sqlite: check: disk I/O error)".
SaveUnreadable Unreadable(const StoreError& e, const fs::path& dataDir) {
    // The system error is preferred as the more specific cause; SQLite's text for the code stands
    // in when there is none.
    std::string cause = e.SystemError() != 0 ? std::strerror(e.SystemError()) : sqlite3_errstr(e.Code());
    if (!cause.empty()) cause[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(cause[0])));
    return SaveUnreadable(cause + " in " + dataDir.string() + " (" + e.what() + "); the save is unchanged");
}

// The newest progress file an earlier start set aside as damaged, or empty.
fs::path SetAside(const fs::path& dataDir) {
    const std::string prefix =
        save_folder::ProgressFile(dataDir).filename().string() + "." + std::string(kDamagedTag) + "-";
    fs::path newest;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dataDir, ec)) {
        const std::string name = entry.path().filename().string();
        // SQLite's side files can carry the same prefix but are not saves by themselves, so they
        // must not be picked.
        const bool journal = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        // Newest means the greatest name in text order, so whatever follows the prefix has to sort
        // by time.
        if (name.starts_with(prefix) && !journal && (newest.empty() || name > newest.filename().string()))
            newest = entry.path();
    }
    return newest;
}

}  // namespace

void ThrowIfCannotReadNow(const StoreError& e, const fs::path& dataDir) {
    // Returns normally for every other code, which leaves the caller to treat the error as damage.
    if (ReadFailure(e.Code())) throw Unreadable(e, dataDir);
}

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
    // An absent file gives the same empty answer as a sound one; RecoverProgress tells them apart
    // with its own Exists test.
    if (!engine::files::Exists(file)) return {};
    // Something else in its place (a folder, say) is no database, however often it is read.
    if (std::error_code ec; !fs::is_regular_file(file, ec)) return "it is not a file";
    try {
        CheckGameDatabase(*Connection::Inspect(file), file.filename().string(), "check");
        return {};
    } catch (const StoreError& e) {
        // Must come before the return: a passing read failure reported as a fault would make
        // RecoverProgress replace a good save.
        ThrowIfCannotReadNow(e, dataDir);
        return e.what();
    } catch (const std::exception& e) {
        return e.what();
    }
}

ProgressRecovery RecoverProgress(const fs::path& dataDir) {
    try {
        // Comes before the check, so that the file judged is the one the switch ends with.
        save_folder::FinishSwitch(dataDir);
    } catch (const std::exception& e) {
        throw SaveUnreadable(std::string("an interrupted switch of saves cannot be completed now: ") + e.what());
    }
    ProgressRecovery recovery;
    const fs::path progress = save_folder::ProgressFile(dataDir);
    recovery.problem = ProgressFault(dataDir);
    if (recovery.problem.empty()) {
        // A damaged save set aside and nothing in its place: a restore a kill cut short.
        if (engine::files::Exists(progress)) return recovery;
        recovery.keptAs = SetAside(dataDir);
        if (recovery.keptAs.empty()) return recovery;
        recovery.problem = "an earlier start found it damaged";
    }
    // Stands unless a backup is installed below.
    recovery.outcome = ProgressRecovery::Outcome::NewGame;
    for (const fs::path& backup : SaveBackups(dataDir).NewestFirst()) {
        SaveContent save;
        // A backup that cannot be read only moves the loop on to the next older one, whereas a
        // failed install further down ends the recovery.
        try {
            save = save_file::Read(backup);
        } catch (const SaveFileError& e) {
            engine::Debug::LogError(std::string("Backup skipped: ") + e.what());
            continue;
        }
        // The damaged progress file and the preferences that went with it are kept.
        const save_folder::Replacement kept{engine::files::Exists(progress) ? std::string(kDamagedTag) : "",
                                            "replaced"};
        try {
            const save_folder::Replaced replaced = save_folder::Install(save, dataDir, kept);
            // Empty when no progress file was there to set aside; keptAs then still names the file
            // found by SetAside.
            if (!replaced.progress.empty()) recovery.keptAs = replaced.progress;
        } catch (const save_folder::SwitchFailed& e) {
            throw SaveUnreadable("the save is damaged (" + recovery.problem + ") and its backup " +
                                 backup.filename().string() + " cannot be restored now: " + e.what() +
                                 (e.Undone() ? "; the save is unchanged" : "; the next start completes it"));
        }
        recovery.outcome = ProgressRecovery::Outcome::Restored;
        recovery.restoredFrom = backup;
        recovery.backupCreated = save.created;
        return recovery;
    }
    // No backup could be used: the damaged file is moved out of the way under the damaged tag, not
    // deleted.
    if (engine::files::Exists(progress)) recovery.keptAs = save_folder::KeepAside(progress, kDamagedTag);
    return recovery;
}
