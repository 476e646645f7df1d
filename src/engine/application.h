#pragma once
// Application facts and files: version, identifier, the private data folder and the
// folder of packaged files.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ApplicationInfo {
    std::string version;             // from the build, a decimal number such as "1.0" (the catalogue check parses it)
    std::string identifier;          // package identifier
    std::filesystem::path dataPath;  // private, writable
    std::filesystem::path packagedPath;     // read-only packaged files
    std::filesystem::path configPath = {};  // the player's settings file; empty: the data folder
    std::filesystem::path statePath = {};   // the analytics file; empty: the data folder
};

// The XDG base folders a desktop game keeps its files in.
enum class XdgBase { Data, Config, State, Cache };

class Application {
  public:
    static void Configure(ApplicationInfo info);  // creates the data folder
    static const ApplicationInfo& Info();

    static const std::string& Version() { return Info().version; }
    static const std::string& Identifier() { return Info().identifier; }
    static const std::filesystem::path& DataPath() { return Info().dataPath; }
    static const std::filesystem::path& PackagedPath() { return Info().packagedPath; }
    static const std::filesystem::path& ConfigPath();
    static const std::filesystem::path& StatePath();

    // The XDG data folder for this game: $XDG_DATA_HOME/dragonshaft or ~/.local/share/dragonshaft.
    static std::filesystem::path DefaultDataPath() { return XdgFolder(XdgBase::Data); }
    // $XDG_<BASE>_HOME/dragonshaft; unset, empty or relative, under the home folder:
    // ~/.local/share, ~/.config, ~/.local/state or ~/.cache.
    static std::filesystem::path XdgFolder(XdgBase base);

    static std::string BuildVersion();     // the version compiled in
    static std::string BuildIdentifier();  // "com.tolvo.dragonshaft"
    static std::string BuildCommit();      // the git commit built, or "unknown" outside git
    static std::string VersionText();      // "dragonshaft 1.0 (commit 0123456789ab)"
};

namespace files {
// Whole packaged file, or nullopt when it is missing.
std::optional<std::vector<std::uint8_t>> ReadPackaged(const std::string& name);
std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& path);
// A file of the player's, or one handed to the game: nullopt when it does not exist. Throws
// std::runtime_error naming the file unless it is a regular file of at most `limit` bytes
// (a FIFO, a device or a directory is refused without waiting for it).
std::optional<std::vector<std::uint8_t>> ReadRegular(const std::filesystem::path& path, std::size_t limit);
// Throws std::runtime_error naming the file when `path` exists and is not a regular file
// (a device, a FIFO, a directory or a link): a write there would replace it.
void CheckReplaceable(const std::filesystem::path& path);
bool Exists(const std::filesystem::path& path);
void Delete(const std::filesystem::path& path);
// Atomic: temporary file in the same folder, flushed, renamed over. Throws on failure.
void WriteAllBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
void WriteAllText(const std::filesystem::path& path, const std::string& text);
// Makes the folder if needed and writes, flushes and removes a small file in it; throws
// std::system_error naming the folder and the cause (a read-only or full disk) otherwise.
void CheckWritable(const std::filesystem::path& folder);
}  // namespace files

}  // namespace engine
