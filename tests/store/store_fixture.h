#pragma once
// A private data folder and package folder per test, database files built from the
// schema text, and a fresh store for every test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs.h"

class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A database with every table and `rows` (SQL) run after the schema.
    static void MakeDatabase(const std::filesystem::path& file, const std::string& rows = "");
    // Runs SQL on a file directly, behind the store's back.
    static void Exec(const std::filesystem::path& file, const std::string& sql);
    // The first column of the first row of a query, as text ("" when NULL or no row).
    static std::string Query(const std::filesystem::path& file, const std::string& sql);

    // Packaged files of both domains and the progress file, each with `rows`.
    void Package(const std::string& progressRows = "", const std::string& catalogueRows = "");
    // The store of a new process; tests that use the data folder as it is skip Package.
    void OpenStore(bool replaceDBFile = false);

    std::filesystem::path DataFile(const std::string& name) const { return root / "data" / name; }
    std::filesystem::path PackagedFile(const std::string& name) const { return root / "packaged" / name; }

    std::filesystem::path root;
    std::unique_ptr<engine::PreferenceStore> prefs;
};
