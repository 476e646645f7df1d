#pragma once
// The save as it lies in a data folder: the progress database with its journal files, and
// the preference file.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "store/save_file.h"

class Connection;

namespace save_folder {

std::filesystem::path ProgressFile(const std::filesystem::path& dataDir);
std::filesystem::path PreferencesFile(const std::filesystem::path& dataDir);
// The marker of a replacement under way (see Install).
std::filesystem::path SwitchMarker(const std::filesystem::path& dataDir);

// The save of a running game, through its open progress connection.
SaveContent Capture(const Connection& progress, const std::filesystem::path& preferencesFile);
// The save kept in a data folder whose game is not running; nullopt when it holds none.
// Throws StoreError when the progress file cannot be read as a database.
std::optional<SaveContent> CaptureStored(const std::filesystem::path& dataDir);

// What becomes of the replaced save's files: with a tag they are kept under a new name
// ("scores.sqlite.damaged-20250101-120000", see KeepAside), without one they are removed
// once the new save is in place.
struct Replacement {
    std::string progressTag;
    std::string preferencesTag;
};
struct Replaced {
    std::filesystem::path progress;     // where the kept progress file went; empty when removed
    std::filesystem::path preferences;  // likewise the preference file
};

// A replacement that did not happen. `undone`: the folder holds the old save exactly as it
// was; otherwise the switch was decided and the next start (FinishSwitch) completes it.
class SwitchFailed : public std::runtime_error {
  public:
    SwitchFailed(const std::string& why, bool undone);
    bool Undone() const { return undone_; }

  private:
    bool undone_;
};

// Replaces the save of a data folder whose game is not running, progress and preferences
// in one step. The new files are written and flushed beside the old ones, then a marker
// records the switch, then renames put the new files in place, the old progress file
// moving together with its write-ahead log. A kill anywhere leaves the old save or the new
// one, whole, once FinishSwitch has run. Throws SwitchFailed.
Replaced Install(const SaveContent& save, const std::filesystem::path& dataDir, const Replacement& replacement = {});

// Completes a switch a kill interrupted (the marker is there), or removes what a switch
// that was never decided left behind. Before anything reads the folder. True when a
// switch was completed.
bool FinishSwitch(const std::filesystem::path& dataDir);

// Moves `file` and its journal files to a new name in the same folder ("scores.sqlite" to
// "scores.sqlite.<tag>-20250101-120000"), never over another file. Returns the new name.
std::filesystem::path KeepAside(const std::filesystem::path& file, std::string_view tag);

}  // namespace save_folder
