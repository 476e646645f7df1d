/*
 * Keeps a numbered series of save files in one folder. Each operation scans the folder afresh into
 * a map sorted by number, so no list is held in memory that could differ from the disk. The last
 * map entry gives the next number, the first ones are the candidates for removal, and walking it
 * backwards gives the newest first.
 */
#include "store/save_backups.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <system_error>

#include "engine/log.h"
#include "store/save_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "backup-";

// The number of a backup file's name, "backup-000012.dsave"; 0 for any other file.
unsigned Number(const fs::path& file) {
    const std::string name = file.filename().string();
    if (!name.starts_with(kPrefix) || !name.ends_with(save_file::Extension)) return 0;
    const char* first = name.data() + kPrefix.size();
    // The prefix ends in "-" and the extension starts with ".", so the two cannot overlap and
    // first never passes last.
    const char* last = name.data() + name.size() - save_file::Extension.size();
    unsigned number = 0;
    const auto [end, ec] = std::from_chars(first, last, number);
    // "backup-12x.dsave" stops at the x, and a name without digits or with too large a number sets
    // ec; these count as 0, as other files do.
    return ec == std::errc{} && end == last ? number : 0;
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

}  // namespace

SaveBackups::SaveBackups(const fs::path& dataDir) : folder_(dataDir / "backups") {}

fs::path SaveBackups::Write(const SaveContent& save) {
    fs::create_directories(folder_);
    const auto existing = Numbered(folder_);
    // One above the highest number, not the first gap: after 3, 4 and 7 comes 8.
    const unsigned next = existing.empty() ? 1 : existing.rbegin()->first + 1;
    char name[40];
    std::snprintf(name, sizeof name, "%.*s%06u%.*s", static_cast<int>(kPrefix.size()), kPrefix.data(), next,
                  static_cast<int>(save_file::Extension.size()), save_file::Extension.data());
    const fs::path file = folder_ / name;
    save_file::Write(save, file);
    // Scanned again so that the new file counts. Old backups go only after the new one is written;
    // a failed write throws before this point and removes none.
    auto all = Numbered(folder_);
    while (all.size() > Kept) {
        std::error_code ec;
        fs::remove(all.begin()->second, ec);
        if (ec)
            engine::Debug::LogError("Old backup not removed: " + all.begin()->second.string() + ": " + ec.message());
        // Dropped from the map even when the removal failed, or the loop would try the same file
        // forever.
        all.erase(all.begin());
    }
    return file;
}

bool SaveBackups::TryWrite(const Connection& progress, const fs::path& preferencesFile) {
    try {
        Write(save_folder::Capture(progress, preferencesFile));
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Backup not written: ") + e.what());
        return false;
    }
}

std::vector<fs::path> SaveBackups::NewestFirst() const {
    std::vector<fs::path> files;
    const auto all = Numbered(folder_);
    for (auto it = all.rbegin(); it != all.rend(); ++it) files.push_back(it->second);
    return files;
}
