#pragma once
// A fresh game per test: its own data and packaged folders, preference store and device
// clock, and packaged database files built from the schema plus a few rows of the test.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/app_delegate.h"
#include "core/tuning.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/prefs.h"
#include "engine/singletons.h"
#include "model/idle_item_data.h"
#include "small_catalogue.h"
#include "store/idle_my_item.h"

namespace modeltest {

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs SQL text on a database file, creating it.
inline void ExecuteSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string());
    }
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error(file.string() + ": " + message);
}

// One integer query on a database file: the first column of the first row.
inline long long QueryInt(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    long long value = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

class GameFixture : public ::testing::Test {
  protected:
    GameFixture() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() / ("ds_model_" + std::string(info->test_suite_name()) + "_" +
                                                          info->name() + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(PackagedPath());
        // The build's tuning table, which every game reads from its packaged folder.
        std::filesystem::copy_file(std::filesystem::path(DS_PACKAGED_DIR) / Tuning::FileName,
                                   PackagedPath() / Tuning::FileName);
        prefs_ = std::make_unique<engine::PreferenceStore>(root_ / "prefs.json");
        engine::Prefs::Use(prefs_.get());
        engine::DeviceClock::Use(&clock);
        engine::Application::Configure({"1.0", "com.tolvo.dragonshaft", DataPath(), PackagedPath()});
        ResetGame();
    }
    ~GameFixture() override {
        ResetGame();
        engine::DeviceClock::Use(nullptr);
        engine::Prefs::Use(nullptr);
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path DataPath() const { return root_ / "data"; }
    std::filesystem::path PackagedPath() const { return root_ / "packaged"; }

    // Writes the three packaged files: every table, then `progressRows` into the progress
    // file and `catalogueRows` into both domain catalogues (the domain B file gets
    // `catalogueRowsB` instead when given).
    void Package(const std::string& progressRows, const std::string& catalogueRows,
                 const std::string& catalogueRowsB = {}) {
        const std::string schema = ReadText(std::filesystem::path(DS_SOURCE_DIR) / "data" / "schema.sql");
        ExecuteSql(PackagedPath() / "scores.sqlite", schema + progressRows);
        ExecuteSql(PackagedPath() / "scores-A.sqlite", schema + catalogueRows);
        ExecuteSql(PackagedPath() / "scores-B.sqlite",
                   schema + (catalogueRowsB.empty() ? catalogueRows : catalogueRowsB));
    }

    // Forgets every process-wide object of the game, as a new process would start.
    static void ResetGame() { engine::Singletons::ForgetAll(); }

    // The small game of small_catalogue.h, domain B with its own creature names.
    void PackageSmallGame() { Package(kProgressRows, CatalogueRows("A"), CatalogueRows("B")); }

    // One start of the game on the data folder as it is.
    AppDelegate& Start(bool replaceDBFile = false) {
        AppDelegate& hub = AppDelegate::sharedManager();
        hub.LoadUserInfo(replaceDBFile);
        return hub;
    }
    // Ends the process and starts again; files and preferences stay.
    AppDelegate& Restart(bool replaceDBFile = false) {
        ResetGame();
        return Start(replaceDBFile);
    }

    std::filesystem::path SaveFile() const { return DataPath() / "scores.sqlite"; }

    engine::VirtualDeviceClock clock{1750000000.0};

  private:
    std::filesystem::path root_;
    std::unique_ptr<engine::PreferenceStore> prefs_;
};

// The small game started once on a fresh data folder, its stations at hand.
class SmallGameTest : public GameFixture {
  public:
    void SetUp() override {
        PackageSmallGame();
        Start(true);
    }
    static IdleItemData& Item(int idle_item_id) { return *IdleItemData::GetIdleItemForItem(idle_item_id); }
    // A station's level and creature, in memory only.
    static void Set(int idle_item_id, int level, int product = 0) {
        Item(idle_item_id).myItem->item_my_level = level;
        Item(idle_item_id).myItem->my_product_id = product;
    }
};

}  // namespace modeltest
