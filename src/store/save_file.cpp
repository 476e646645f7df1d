/*
 * Packs a save into one run of bytes and unpacks it again: a magic line, one line of JSON giving
 * the sizes of both parts, the progress database, the preferences and a checksum line over
 * everything before it. Decode tests the layout first, then the checksum, and only then opens the
 * two parts. Write runs Decode on its own output before touching the disk, so it applies the same
 * content checks as Read.
 */
#include "store/save_file.h"

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/prefs.h"
#include "store/connection.h"
#include "store/database_check.h"

namespace save_file {

namespace {

constexpr std::string_view kMagic = "dragonshaft-save\n";
constexpr std::string_view kTrailerStart = "crc32 ";
constexpr std::size_t kTrailerSize = kTrailerStart.size() + 8 + 1;  // eight hex digits and a newline
constexpr std::size_t kLongestHeader = 4096;

// CRC-32 as in zip and PNG (reflected polynomial 0xEDB88320).
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    // Built once, at the first call. Each entry is the effect of shifting one byte value through
    // eight bit steps, so the loop below can take a whole byte at a time.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // The all-ones start and the final inversion belong to the checksum's definition; changing
    // either would make existing saves fail. Empty input gives 0.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string Trailer(std::uint32_t crc) {
    char hex[9];
    // The zero padding keeps the line at exactly kTrailerSize bytes: 0x1a2b becomes "crc32
    // 00001a2b" and a newline, 15 bytes. Decode compares it as text, so the lowercase digits
    // matter too.
    std::snprintf(hex, sizeof hex, "%08x", crc);
    return std::string(kTrailerStart) + hex + "\n";
}

void Append(std::vector<std::uint8_t>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

[[noreturn]] void Reject(const std::string& label, const std::string& why) { throw SaveFileError(label + ": " + why); }

// The sizes are only what the header claims; Decode compares them with the real file size before
// using them.
struct Header {
    std::size_t end = 0;  // offset of the first byte after the header line
    std::size_t progressBytes = 0;
    std::size_t preferenceBytes = 0;
    std::string gameVersion;
    std::int64_t created = 0;
};

std::size_t Count(const nlohmann::json& header, const char* key, const std::string& label) {
    const auto it = header.find(key);
    // A negative, fractional or quoted size fails here, before it could become an offset.
    if (it == header.end() || !it->is_number_unsigned())
        Reject(label, std::string("the file is damaged (no ") + key + " size)");
    return it->get<std::size_t>();
}

Header ReadHeader(const std::vector<std::uint8_t>& bytes, const std::string& label) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!text.starts_with(kMagic)) Reject(label, "not a Dragonshaft save");
    // The first newline after the magic ends the header. Later ones may be plain data of the
    // binary parts, and JSON escapes any newline inside a string.
    const std::size_t lineEnd = text.find('\n', kMagic.size());
    if (lineEnd == std::string_view::npos || lineEnd - kMagic.size() > kLongestHeader)
        Reject(label, "the file is cut short or damaged (no complete header)");
    // With exceptions switched off, bad JSON yields a discarded value, which the is_object test
    // below turns into a normal rejection.
    const auto header = nlohmann::json::parse(text.substr(kMagic.size(), lineEnd - kMagic.size()), nullptr, false);
    if (!header.is_object() || !header.contains("format") || !header["format"].is_number_integer())
        Reject(label, "the file is damaged (unreadable header)");
    const auto format = header["format"].get<std::int64_t>();
    // Tested before the sizes are read, so a newer save is reported as newer even if its header
    // describes its parts differently.
    if (format > Format)
        Reject(label, "made by a newer version of the game (save format " + std::to_string(format) +
                          "; this version reads format " + std::to_string(Format) + " and older)");
    if (format < 1) Reject(label, "the file is damaged (format " + std::to_string(format) + ")");
    Header h;
    h.end = lineEnd + 1;
    h.progressBytes = Count(header, "progress", label);
    h.preferenceBytes = Count(header, "preferences", label);
    // Version and creation time are optional: when missing or of another type they stay empty and
    // 0, and the save still loads.
    if (header.contains("game") && header["game"].is_string()) h.gameVersion = header["game"].get<std::string>();
    if (header.contains("created") && header["created"].is_number_integer())
        h.created = header["created"].get<std::int64_t>();
    return h;
}

}  // namespace

std::vector<std::uint8_t> Encode(const SaveContent& save) {
    const nlohmann::json header = {{"format", Format},
                                   {"game", save.gameVersion},
                                   {"created", save.created},
                                   {"progress", save.progress.size()},
                                   {"preferences", save.preferences.size()}};
    std::vector<std::uint8_t> out;
    // The 160 is only an allowance for the header line; a longer one costs a reallocation, nothing
    // more.
    out.reserve(kMagic.size() + 160 + save.progress.size() + save.preferences.size() + kTrailerSize);
    Append(out, kMagic);
    // Invalid UTF-8 in the version text is replaced instead of making dump throw. No indentation
    // is asked for, which keeps the header on one line.
    Append(out, header.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    out.insert(out.end(), save.progress.begin(), save.progress.end());
    out.insert(out.end(), save.preferences.begin(), save.preferences.end());
    // The checksum is computed before Append adds to the buffer, so it covers the magic, the
    // header and both parts but not itself.
    Append(out, Trailer(Crc32(out.data(), out.size())));
    return out;
}

SaveContent Decode(const std::vector<std::uint8_t>& bytes, const std::string& label) {
    const Header header = ReadHeader(bytes, label);
    // Each size is at most the file's, so the sum cannot wrap.
    if (header.progressBytes > bytes.size() || header.preferenceBytes > bytes.size())
        Reject(label, "the file is cut short or damaged (its parts are larger than the file)");
    // Offset of the checksum line. With a header ending at 120, 4096 progress bytes and 300
    // preference bytes it is 4516, and the file must be exactly 4531 bytes long.
    const std::size_t body = header.end + header.progressBytes + header.preferenceBytes;
    if (bytes.size() < body + kTrailerSize)
        Reject(label, "the file is cut short (" + std::to_string(bytes.size()) + " of " +
                          std::to_string(body + kTrailerSize) + " bytes)");
    if (bytes.size() > body + kTrailerSize) Reject(label, "the file is damaged (bytes after its end)");
    const std::string_view trailer(reinterpret_cast<const char*>(bytes.data()) + body, kTrailerSize);
    if (trailer != Trailer(Crc32(bytes.data(), body)))
        Reject(label, "the file is damaged (its checksum does not match)");

    SaveContent save;
    const auto progressStart = bytes.begin() + static_cast<std::ptrdiff_t>(header.end);
    const auto progressEnd = progressStart + static_cast<std::ptrdiff_t>(header.progressBytes);
    save.progress.assign(progressStart, progressEnd);
    save.preferences.assign(progressEnd, progressEnd + static_cast<std::ptrdiff_t>(header.preferenceBytes));
    save.gameVersion = header.gameVersion;
    save.created = header.created;
    // A matching checksum shows only that the bytes are those once written, not that the game can
    // use them, so each part is now checked by its own reader. Any failure comes out as
    // SaveFileError with the label in front.
    try {
        const std::string part = label + " (progress)";
        CheckGameDatabase(Connection(part, save.progress), part, "check");
    } catch (const std::exception& e) {
        Reject(label, std::string("the progress database in it is unusable: ") + e.what());
    }
    try {
        engine::PreferenceStore::Check(save.preferences, label + " (preferences)");
    } catch (const std::exception& e) {
        Reject(label, std::string("the preferences in it are unusable: ") + e.what());
    }
    return save;
}

SaveContent Read(const std::filesystem::path& file) {
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = engine::files::ReadRegular(file, MaxFileBytes);
    } catch (const std::exception& e) {
        throw SaveFileError(file.string() + ": " + e.what());
    }
    // No value and no exception means the file does not exist, which gets its own message.
    if (!bytes) throw SaveFileError(file.string() + ": no such file");
    return Decode(*bytes, file.string());
}

void Write(const SaveContent& save, const std::filesystem::path& file) {
    try {
        engine::files::CheckReplaceable(file);
    } catch (const std::exception& e) {
        throw SaveFileError(e.what());
    }
    const auto bytes = Encode(save);
    // Called only for its exceptions; the result is dropped. It must come before WriteAllBytes, so
    // that a save that would not load leaves an existing file as it was.
    Decode(bytes, file.string());
    // An exception from this call is passed on as it is, not turned into SaveFileError.
    engine::files::WriteAllBytes(file, bytes);
}

}  // namespace save_file
