#include "store/save_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "engine/application.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "store/connection.h"
#include "store/database_manager.h"

namespace save_folder {

namespace fs = std::filesystem;

namespace {

// The files SQLite keeps beside a database: the write-ahead log, its index and the
// rollback journal.
constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};
constexpr std::string_view kIncoming = ".incoming";  // a new file waiting for the switch
constexpr std::string_view kOld = ".old";            // a replaced file waiting to be removed
constexpr std::size_t kLongestMarker = 64 * 1024;

// Appends to the name itself, where "/" would start a new path element: "scores.sqlite" becomes
// "scores.sqlite-wal".
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

std::vector<std::uint8_t> PreferenceBytes(const fs::path& file) {
    auto bytes = engine::files::ReadRegular(file, engine::PreferenceStore::MaxFileBytes);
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

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + folder.string());
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (synced != 0) throw std::system_error(error, std::generic_category(), "cannot flush " + folder.string());
}

// A file with its journal files, the journals first: one left behind by a kill between
// the moves would otherwise be replayed onto the next database of the old name.
void MoveWithJournals(const fs::path& from, const fs::path& to) {
    for (const char* suffix : kJournalSuffixes)
        if (engine::files::Exists(WithSuffix(from, suffix))) Move(WithSuffix(from, suffix), WithSuffix(to, suffix));
    if (engine::files::Exists(from)) Move(from, to);
}

// Only a file that is there: on a read-only folder even removing a missing file fails,
// and a folder of that name is none of the switch's.
void RemoveIfThere(const fs::path& file) {
    std::error_code ec;
    const auto type = fs::symlink_status(file, ec).type();
    if (type != fs::file_type::not_found && type != fs::file_type::directory) engine::files::Delete(file);
}

void RemoveWithJournals(const fs::path& file) {
    for (const char* suffix : kJournalSuffixes) RemoveIfThere(WithSuffix(file, suffix));
    RemoveIfThere(file);
}

fs::path AsideName(const fs::path& file, std::string_view tag) {
    const std::string base = file.filename().string() + "." + std::string(tag) + "-" + Stamp();
    fs::path target = file.parent_path() / base;
    for (int n = 2; engine::files::Exists(target); ++n) target = file.parent_path() / (base + "-" + std::to_string(n));
    return target;
}

// One file of the save in a switch: the new one waits at live + ".incoming", the old one
// goes to `aside`.
struct Part {
    fs::path live;
    fs::path aside;
    bool keep = false;
    fs::path Incoming() const { return WithSuffix(live, kIncoming); }
};

std::vector<Part> PlanParts(const fs::path& dataDir, const Replacement& replacement) {
    std::vector<Part> parts;
    for (const auto& [live, tag] : {std::pair{ProgressFile(dataDir), replacement.progressTag},
                                    std::pair{PreferencesFile(dataDir), replacement.preferencesTag}})
        parts.push_back({live, tag.empty() ? WithSuffix(live, kOld) : AsideName(live, tag), !tag.empty()});
    return parts;
}

nlohmann::json PlanText(const std::vector<Part>& parts) {
    nlohmann::json plan = nlohmann::json::array();
    for (const Part& part : parts)
        plan.push_back(
            {{"file", part.live.filename().string()}, {"aside", part.aside.filename().string()}, {"keep", part.keep}});
    return plan;
}

// The plan a marker holds; only names of the save's own files in the folder are taken.
std::vector<Part> ReadPlan(const fs::path& dataDir) {
    const fs::path marker = SwitchMarker(dataDir);
    const auto bytes = engine::files::ReadRegular(marker, kLongestMarker);
    const auto plan = bytes ? nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false) : nlohmann::json();
    std::vector<Part> parts;
    const auto refused = [&] {
        return std::runtime_error("the switch of saves recorded in " + marker.string() +
                                  " cannot be read; move the file away to start");
    };
    if (!plan.is_array()) throw refused();
    for (const auto& entry : plan) {
        if (!entry.is_object() || !entry.value("file", nlohmann::json()).is_string() ||
            !entry.value("aside", nlohmann::json()).is_string() || !entry.value("keep", nlohmann::json()).is_boolean())
            throw refused();
        const std::string file = entry["file"], aside = entry["aside"];
        const bool ours = file == ProgressFile(dataDir).filename() || file == PreferencesFile(dataDir).filename();
        if (!ours || !aside.starts_with(file + ".") || aside.find('/') != std::string::npos) throw refused();
        parts.push_back({dataDir / file, dataDir / aside, entry["keep"].get<bool>()});
    }
    return parts;
}

// Idempotent: a kill at any point of it is followed by the same steps at the next start.
void Forward(const fs::path& dataDir, const std::vector<Part>& parts) {
    for (const Part& part : parts) {
        if (!engine::files::Exists(part.Incoming())) continue;  // already in place
        MoveWithJournals(part.live, part.aside);
        Move(part.Incoming(), part.live);
    }
    SyncFolder(dataDir);
    engine::files::Delete(SwitchMarker(dataDir));
    SyncFolder(dataDir);
    for (const Part& part : parts) {
        if (part.keep) continue;
        try {
            RemoveWithJournals(part.aside);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("Replaced file not removed: ") + e.what());
        }
    }
}

// Puts the old files back after a failed Forward in this process.
void Undo(const fs::path& dataDir, const std::vector<Part>& parts) {
    for (const Part& part : parts) {
        // The incoming file gone means it was moved in: what is live is the new one.
        if (!engine::files::Exists(part.Incoming()) && engine::files::Exists(part.live))
            Move(part.live, part.Incoming());
        MoveWithJournals(part.aside, part.live);
    }
    SyncFolder(dataDir);
    engine::files::Delete(SwitchMarker(dataDir));
    SyncFolder(dataDir);
    for (const Part& part : parts) engine::files::Delete(part.Incoming());
}

// What a switch that was never decided, or one completed up to its clean-up, left.
void RemoveLeftovers(const fs::path& dataDir) {
    RemoveIfThere(WithSuffix(SwitchMarker(dataDir), ".tmp"));
    for (const fs::path& live : {ProgressFile(dataDir), PreferencesFile(dataDir)}) {
        for (std::string_view suffix : {kIncoming, kOld}) {
            RemoveWithJournals(WithSuffix(live, suffix));
            RemoveIfThere(WithSuffix(WithSuffix(live, suffix), ".tmp"));
        }
    }
}

}  // namespace

SwitchFailed::SwitchFailed(const std::string& why, bool undone) : std::runtime_error(why), undone_(undone) {}

fs::path ProgressFile(const fs::path& dataDir) { return dataDir / DatabaseManager::ProgressFileName; }

fs::path PreferencesFile(const fs::path& dataDir) { return dataDir / engine::PreferenceStore::FileName; }

fs::path SwitchMarker(const fs::path& dataDir) { return dataDir / "save-switch.json"; }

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

Replaced Install(const SaveContent& save, const fs::path& dataDir, const Replacement& replacement) {
    std::vector<Part> parts;
    try {
        FinishSwitch(dataDir);
        fs::create_directories(dataDir);
        parts = PlanParts(dataDir, replacement);
        engine::files::WriteAllBytes(parts[0].Incoming(), save.progress);
        engine::files::WriteAllBytes(parts[1].Incoming(), save.preferences);
        // The moment of the switch: from here on the next start completes it.
        engine::files::WriteAllText(SwitchMarker(dataDir), PlanText(parts).dump());
    } catch (const std::exception& e) {
        try {
            RemoveLeftovers(dataDir);
        } catch (const std::exception& left) {
            engine::Debug::LogError(std::string("Unused new save not removed: ") + left.what());
        }
        throw SwitchFailed(e.what(), true);
    }
    try {
        Forward(dataDir, parts);
    } catch (const std::exception& e) {
        try {
            Undo(dataDir, parts);
        } catch (const std::exception&) {
            throw SwitchFailed(e.what(), false);
        }
        throw SwitchFailed(e.what(), true);
    }
    return {parts[0].keep ? parts[0].aside : fs::path(), parts[1].keep ? parts[1].aside : fs::path()};
}

bool FinishSwitch(const fs::path& dataDir) {
    if (!engine::files::Exists(SwitchMarker(dataDir))) {
        RemoveLeftovers(dataDir);
        return false;
    }
    Forward(dataDir, ReadPlan(dataDir));
    return true;
}

fs::path KeepAside(const fs::path& file, std::string_view tag) {
    const fs::path target = AsideName(file, tag);
    MoveWithJournals(file, target);
    return target;
}

}  // namespace save_folder
