#pragma once
// A data folder holding a save (a progress file with every table and a preference file),
// and the means to see whether anything in it changed.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "store_fixture.h"

class SaveTest : public StoreTest {
  protected:
    using Bytes = std::vector<std::uint8_t>;
    using Snapshot = std::map<std::string, Bytes>;

    std::filesystem::path Folder() const { return root / "data"; }
    // A save in `folder` whose player is at `level`.
    static void MakeSave(const std::filesystem::path& folder, int level);
    static std::string Level(const std::filesystem::path& folder);
    // Every file below `folder` with its bytes.
    static Snapshot Files(const std::filesystem::path& folder);
    static Bytes FileBytes(const std::filesystem::path& file);
    static void WriteBytes(const std::filesystem::path& file, const Bytes& bytes);
    // Overwrites the head of every page after the first, which SQLite's check always finds.
    static void DamagePages(const std::filesystem::path& database);
};
