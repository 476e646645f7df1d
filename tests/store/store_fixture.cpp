/*
 * Gives a store test a randomly named temporary folder, points the application and the preferences
 * at it, and builds SQLite files there from the schema text. A test fills the package folder
 * through Package and then calls OpenStore, which drops the shared manager before asking for a new
 * one. Exec and Query work on connections of their own, so they see committed data only.
 */
#include "store_fixture.h"

#include <sqlite3.h>

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "core/app_delegate.h"
#include "core/tuning.h"
#include "engine/application.h"
#include "engine/singletons.h"
#include "model/resources_data.h"
#include "store/database_manager.h"

namespace fs = std::filesystem;

namespace {
// A file that is missing and one that is empty both leave the buffer empty, so one check covers
// both.
std::string Schema() {
    std::ifstream in(fs::path(DS_SOURCE_DIR) / "data" / "schema.sql");
    std::stringstream text;
    text << in.rdbuf();
    if (text.str().empty()) throw std::runtime_error("schema.sql not found");
    return text.str();
}
}  // namespace

void StoreTest::SetUp() {
    std::random_device seed;
    root = fs::temp_directory_path() / ("ds_store_" + std::to_string(seed()));
    fs::create_directories(root / "packaged");
    fs::copy_file(fs::path(DS_PACKAGED_DIR) / Tuning::FileName, root / "packaged" / Tuning::FileName);
    engine::Application::Configure({"1.0", "test", root / "data", root / "packaged"});
    prefs = std::make_unique<engine::PreferenceStore>(root / "prefs.json");
    engine::Prefs::Use(prefs.get());
}

void StoreTest::TearDown() {
    // Singletons go while the preference store is still in use; the pointer to it is cleared next,
    // before the fixture frees the object.
    engine::Singletons::ForgetAll();
    engine::Prefs::Use(nullptr);
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

void StoreTest::Exec(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open " + file.string());
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Copied before sqlite3_free releases the text; the connection is closed before the throw,
    // which also rolls back a transaction that a failed statement left open.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (code != SQLITE_OK) throw std::runtime_error(message);
}

std::string StoreTest::Query(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    std::string result;
    // A NULL column gives a null pointer, which std::string must not be built from. The text is
    // copied before the finalize invalidates it.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW &&
        sqlite3_column_type(stmt, 0) != SQLITE_NULL)
        result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

// `rows` is spliced in right before COMMIT, so it must be empty or end with a semicolon.
void StoreTest::MakeDatabase(const fs::path& file, const std::string& rows) {
    fs::remove(file);
    // Fixtures need no durability; one transaction keeps them quick.
    Exec(file, "PRAGMA synchronous = OFF; BEGIN;" + Schema() + rows + "COMMIT;");
}

void StoreTest::Package(const std::string& progressRows, const std::string& catalogueRows) {
    MakeDatabase(PackagedFile("scores.sqlite"), progressRows);
    MakeDatabase(PackagedFile("scores-A.sqlite"), catalogueRows);
    MakeDatabase(PackagedFile("scores-B.sqlite"), catalogueRows);
}

void StoreTest::OpenStore(bool replaceDBFile) {
    DatabaseManager::DestroySharedManager();
    DatabaseManager::sharedManager(replaceDBFile);
}
