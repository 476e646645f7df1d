/*
 * Moves saves between memory and the files of a data folder. Capture reads the progress through a
 * connection and the preferences from their file; CaptureStored opens that connection itself for a
 * folder at rest. Install writes both parts back, and KeepAside renames a database out of the way.
 * The last two also deal with the journal files, since SQLite finds those by the database's name
 * alone.
 */
#include "store/save_folder.h"

#include <cmath>
#include <cstdio>
#include <system_error>

#include "engine/application.h"
#include "engine/clock.h"
#include "engine/prefs.h"
#include "store/connection.h"
#include "store/database_manager.h"

namespace save_folder {

namespace fs = std::filesystem;

namespace {

// The files SQLite keeps beside a database: the write-ahead log, its index and the
// rollback journal.
constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

// Appends to the name itself, where "/" would start a new path element: "scores.sqlite" becomes
// "scores.sqlite-wal".
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

std::vector<std::uint8_t> PreferenceBytes(const fs::path& file) {
    auto bytes = engine::files::ReadAll(file);
    // An empty JSON object stands in for the missing file, so the save still has a preferences
    // part.
    if (!bytes) return {'{', '}'};  // a game that never wrote a preference
    return std::move(*bytes);
}

std::string Stamp() {
    // Rounded down to a whole second. Two calls within the same second give the same text, which
    // KeepAside has to allow for.
    const auto now = static_cast<std::int64_t>(std::floor(engine::DeviceClock::Current().NowUnixSeconds()));
    const auto t = engine::ToDateTime(static_cast<double>(now), 0);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

void Move(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    // The exception names both paths, which the error code alone would not.
    if (ec) throw std::system_error(ec, "cannot move " + from.string() + " to " + to.string());
}

}  // namespace

fs::path ProgressFile(const fs::path& dataDir) { return dataDir / DatabaseManager::ProgressFileName; }

fs::path PreferencesFile(const fs::path& dataDir) { return dataDir / engine::PreferenceStore::FileName; }

SaveContent Capture(const Connection& progress, const fs::path& preferencesFile) {
    SaveContent save;
    save.progress = progress.Image();
    save.preferences = PreferenceBytes(preferencesFile);
    save.gameVersion = engine::Application::Version();
    save.created = static_cast<std::int64_t>(std::floor(engine::DeviceClock::Current().NowUnixSeconds()));
    return save;
}

std::optional<SaveContent> CaptureStored(const fs::path& dataDir) {
    const fs::path progress = ProgressFile(dataDir);
    // The progress file alone decides whether there is a save; a folder with just preferences
    // counts as empty.
    if (!engine::files::Exists(progress)) return std::nullopt;
    return Capture(*Connection::Inspect(progress), PreferencesFile(dataDir));
}

void Install(const SaveContent& save, const fs::path& dataDir) {
    // Lets a save be installed into a folder that does not exist yet.
    fs::create_directories(dataDir);
    const fs::path progress = ProgressFile(dataDir);
    for (const char* suffix : kJournalSuffixes) engine::files::Delete(WithSuffix(progress, suffix));
    engine::files::WriteAllBytes(progress, save.progress);
    engine::files::WriteAllBytes(PreferencesFile(dataDir), save.preferences);
}

fs::path KeepAside(const fs::path& file, std::string_view tag) {
    const std::string base = file.filename().string() + "." + std::string(tag) + "-" + Stamp();
    fs::path target = file.parent_path() / base;
    // Counting starts at 2 because the plain name is the first: a second file with the same stamp
    // gets "-2", the next "-3".
    for (int n = 2; engine::files::Exists(target); ++n) target = file.parent_path() / (base + "-" + std::to_string(n));
    // The journal files first: one left behind by a crash between the moves would be
    // replayed onto the next database of the old name.
    for (const char* suffix : kJournalSuffixes)
        if (engine::files::Exists(WithSuffix(file, suffix))) Move(WithSuffix(file, suffix), WithSuffix(target, suffix));
    // Journal files are moved only if present, but this move is unconditional, so a missing
    // database throws. The journals took the target's name, so they still belong to it.
    Move(file, target);
    return target;
}

}  // namespace save_folder
