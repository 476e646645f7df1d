#pragma once
// A whole save as one file: the progress database and the preference file, with the game
// version that wrote them. Exports and backups are such files.
//
// Layout: the line "dragonshaft-save"; one line of JSON with the format version, the game
// version, the creation time and the byte count of each part; the progress database; the
// preference file; and a last line "crc32 XXXXXXXX", the CRC-32 of everything before it.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct SaveContent {
    std::vector<std::uint8_t> progress;     // an image of the progress database
    std::vector<std::uint8_t> preferences;  // the preference file's bytes
    std::string gameVersion;                // of the game that wrote it
    std::int64_t created = 0;               // seconds since 1970, UTC
};

// A save file that cannot be used; the message says why in words for the player.
class SaveFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace save_file {

inline constexpr int Format = 1;
inline constexpr std::string_view Extension = ".dsave";
// A save of a long game is well under a megabyte; anything larger is not one of ours.
inline constexpr std::size_t MaxFileBytes = 64u << 20;

std::vector<std::uint8_t> Encode(const SaveContent& save);

// Checks everything before the caller replaces anything: the kind of file, its format
// version, its length and checksum, the progress database (SQLite's integrity check, every
// table and column of the game) and the preference file. Throws SaveFileError starting
// with `label` otherwise.
SaveContent Decode(const std::vector<std::uint8_t>& bytes, const std::string& label);

// Decode of a file's bytes; a missing or unreadable file, one that is not a regular file or
// one larger than MaxFileBytes is a SaveFileError too.
SaveContent Read(const std::filesystem::path& file);
// Encodes, checks as Decode does (a save that would not load is never written) and writes
// atomically: the file holds the old content or the new one. A `file` that exists and is not
// a regular file (a device, a FIFO) is refused, never replaced.
void Write(const SaveContent& save, const std::filesystem::path& file);

}  // namespace save_file
