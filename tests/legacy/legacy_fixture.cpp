/*
 * Builds the game files a legacy test runs on and gives it SQL access beside the store.
 * PackageAndOpen fills the packaged files first and opens the store last; the helpers after it go
 * straight to the files on connections of their own.
 */
#include "legacy_fixture.h"

#include "legacy_catalogue.h"
#include "store/database_manager.h"

namespace legacytest {

void LegacyTest::PackageAndOpen(const std::string& progressRows) {
    // One transaction without durability: written statement by statement, the thirty
    // tables of three files take a second per test.
    const std::string catalogue = "PRAGMA synchronous = OFF; BEGIN;" +
                                  modeltest::ReadText(std::filesystem::path(DS_SOURCE_DIR) / "data" / "schema.sql") +
                                  kCatalogueRows;
    // The catalogue text leaves its transaction open, so whoever uses it has to add the COMMIT.
    // Progress rows go in between, after the tables they need exist.
    modeltest::ExecuteSql(PackagedPath() / DatabaseManager::ProgressFileName, catalogue + progressRows + "COMMIT;");
    for (const char* file : {DatabaseManager::CatalogueFileNameA, DatabaseManager::CatalogueFileNameB})
        modeltest::ExecuteSql(PackagedPath() / file, catalogue + "COMMIT;");
    OpenStore();
}

void LegacyTest::OpenStore() {
    // The old manager has to go first, or the next call would hand back the one already open.
    DatabaseManager::DestroySharedManager();
    DatabaseManager::sharedManager(false);
}

void LegacyTest::Exec(const std::string& sql) const { modeltest::ExecuteSql(SaveFile(), sql); }

void LegacyTest::ExecCatalogue(const std::string& sql) const {
    modeltest::ExecuteSql(DataPath() / DatabaseManager::CatalogueFileNameA, sql);
}

std::string LegacyTest::Query(const std::string& sql) const {
    sqlite3* db = nullptr;
    sqlite3_open_v2(SaveFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    std::string result = "<none>";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        result = sqlite3_column_type(stmt, 0) == SQLITE_NULL
                     ? "NULL"
                     : reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    // The text belongs to the statement, so it is copied into the result before this. The
    // statement goes before the connection, which would refuse to close while one is left.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

long long LegacyTest::Count(const std::string& table) const {
    return modeltest::QueryInt(SaveFile(), "SELECT count(*) FROM " + table);
}

}  // namespace legacytest
