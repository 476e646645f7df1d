/*
 * Writes small saves to disk, reads them back and damages them, so that tests can compare a folder
 * before and after an operation. The level goes into both the database and the preference file, so
 * either half shows which save it came from. FileBytes serves both the folder snapshot and the
 * page damage.
 */
#include "save_fixture.h"

#include <fstream>
#include <iterator>

#include "engine/application.h"

namespace fs = std::filesystem;

void SaveTest::MakeSave(const fs::path& folder, int level) {
    fs::create_directories(folder);
    MakeDatabase(folder / "scores.sqlite", "INSERT INTO users (uid, level) VALUES (1, " + std::to_string(level) + ");");
    engine::files::WriteAllText(folder / "preferences.json",
                                "{\"tutorialIndex\": {\"int\": " + std::to_string(level) + "}}");
}

std::string SaveTest::Level(const fs::path& folder) {
    return Query(folder / "scores.sqlite", "SELECT level FROM users");
}

SaveTest::Snapshot SaveTest::Files(const fs::path& folder) {
    Snapshot files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = FileBytes(entry.path());
    return files;
}

SaveTest::Bytes SaveTest::FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void SaveTest::WriteBytes(const fs::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void SaveTest::DamagePages(const fs::path& database) {
    auto bytes = FileBytes(database);
    // SQLite keeps the page size as a big-endian 16-bit number at offset 16, so the bytes 0x10
    // 0x00 give 4096; at() throws when the file is shorter than that.
    const std::size_t pageSize = (std::size_t{bytes.at(16)} << 8) | bytes.at(17);
    // Starting at the second page leaves the database header intact.
    for (std::size_t page = pageSize; page + 8 <= bytes.size(); page += pageSize)
        for (std::size_t i = 0; i < 8; ++i) bytes[page + i] = 0xFF;
    WriteBytes(database, bytes);
}
