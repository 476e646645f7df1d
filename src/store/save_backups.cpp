#include "store/save_backups.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <system_error>

#include "engine/log.h"
#include "engine/write_trouble.h"
#include "store/save_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "backup-";
constexpr std::size_t kDigits = 6;
constexpr unsigned kLargest = 999999;  // kDigits nines

// The number of a backup file's name, "backup-000012.dsave"; 0 for any other file, a
// name of other digits included, so that no planted name can carry the numbering past
// kLargest.
unsigned Number(const fs::path& file) {
    const std::string name = file.filename().string();
    if (name.size() != kPrefix.size() + kDigits + save_file::Extension.size() || !name.starts_with(kPrefix) ||
        !name.ends_with(save_file::Extension))
        return 0;
    const char* first = name.data() + kPrefix.size();
    const char* last = first + kDigits;
    if (!std::all_of(first, last, [](char c) { return c >= '0' && c <= '9'; })) return 0;
    unsigned number = 0;
    std::from_chars(first, last, number);
    return number;
}

fs::path Named(const fs::path& folder, unsigned number) {
    char name[40];
    std::snprintf(name, sizeof name, "%.*s%0*u%.*s", static_cast<int>(kPrefix.size()), kPrefix.data(),
                  static_cast<int>(kDigits), number, static_cast<int>(save_file::Extension.size()),
                  save_file::Extension.data());
    return folder / name;
}

// Backup files by number.
std::map<unsigned, fs::path> Numbered(const fs::path& folder) {
    std::map<unsigned, fs::path> files;
    std::error_code ec;
    // A folder that does not exist yields no entries instead of an exception, hence an empty map.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (const unsigned n = Number(entry.path()); n > 0 && entry.is_regular_file(ec)) files[n] = entry.path();
    return files;
}

// Numbers 1, 2, ... in the same order, so that the next backup is again the highest.
// Going up, each file moves to a number no other file holds.
std::map<unsigned, fs::path> Renumbered(const fs::path& folder, const std::map<unsigned, fs::path>& files) {
    std::map<unsigned, fs::path> renumbered;
    unsigned next = 1;
    for (const auto& [number, file] : files) {
        const fs::path target = Named(folder, next);
        if (number != next) fs::rename(file, target);
        renumbered[next++] = target;
    }
    return renumbered;
}

}  // namespace

SaveBackups::SaveBackups(const fs::path& dataDir) : folder_(dataDir / "backups") {}

fs::path SaveBackups::Write(const SaveContent& save) {
    fs::create_directories(folder_);
    auto existing = Numbered(folder_);
    if (!existing.empty() && existing.rbegin()->first >= kLargest) existing = Renumbered(folder_, existing);
    // A save is not kept twice in a row: a replacement during play backs up at its quit
    // save and again just before the switch.
    if (!existing.empty()) try {
            const SaveContent newest = save_file::Read(existing.rbegin()->second);
            if (newest.progress == save.progress && newest.preferences == save.preferences)
                return existing.rbegin()->second;
        } catch (const std::exception&) {
            // An unreadable newest backup holds nothing to compare: the save is written anew.
        }
    const fs::path file = Named(folder_, existing.empty() ? 1 : existing.rbegin()->first + 1);
    save_file::Write(save, file);
    auto all = Numbered(folder_);
    while (all.size() > Kept) {
        std::error_code ec;
        fs::remove(all.begin()->second, ec);
        if (ec)
            engine::Debug::LogError("Old backup not removed: " + all.begin()->second.string() + ": " + ec.message());
        all.erase(all.begin());
    }
    return file;
}

bool SaveBackups::TryWrite(const Connection& progress, const fs::path& preferencesFile) {
    try {
        Write(save_folder::Capture(progress, preferencesFile));
    } catch (const std::exception& e) {
        engine::WriteTrouble::Failed(folder_.string(), "The backup could not be written in " + folder_.string() + " (" +
                                                           e.what() + "); the game goes on and tries again.");
        return false;
    }
    engine::WriteTrouble::Succeeded(folder_.string());
    return true;
}

std::vector<fs::path> SaveBackups::NewestFirst() const {
    std::vector<fs::path> files;
    const auto all = Numbered(folder_);
    for (auto it = all.rbegin(); it != all.rend(); ++it) files.push_back(it->second);
    return files;
}
