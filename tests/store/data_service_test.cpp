/*
 * Starts the store over and over in a scratch data folder and checks which packaged files are
 * copied there, when, and what survives. A start runs the version check first and hands its
 * verdict to the opening of the store, which copies what is absent and may replace the catalogue.
 * The progress file, by contrast, is kept once it exists. The tests edit the stored files directly
 * between starts and read them back by SQL, so a level or a manager name shows which copy of a
 * file is in place. The remaining tests cover the choice of catalogue by domain, broken packages,
 * the tuning table and the parsing of version strings.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/constants.h"
#include "core/tuning.h"
#include "engine/prefs.h"
#include "engine/singletons.h"
#include "store/catalogue_version.h"
#include "store/database_manager.h"
#include "store/idle_manager.h"
#include "store/store_error.h"
#include "store_fixture.h"

namespace {

namespace fs = std::filesystem;

// Reads through stream buffer iterators, which skip no whitespace, so the result is the file byte
// for byte. A file that cannot be opened gives an empty vector, not an error.
std::vector<char> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CopyStepTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The first SQL text fills the packaged progress file, the second the packaged catalogue.
        // Level 1 and 'release 1' are therefore what a fresh copy shows.
        Package("INSERT INTO users (uid, level) VALUES (1, 1);",
                "INSERT INTO idle_manager (manager_id, manager_name) VALUES (1, 'release 1');");
    }
    // A start of the game at that version: the version check, then the first store use.
    void StartAt(const std::string& version) { OpenStore(CatalogueVersion::CanReplaceDBFile(version)); }
    // The player's progress and a marker in the stored catalogue, to see what a start keeps.
    void PlayAndMarkCatalogue() {
        // Neither value occurs in the package, so level 7 or the name 'stored' can only come from
        // a file that was kept.
        Exec(DataFile("scores.sqlite"), "UPDATE users SET level = 7");
        Exec(DataFile("scores-A.sqlite"), "UPDATE idle_manager SET manager_name = 'stored'");
    }
    // Asks the file itself and not the store's records, which may be cached from before.
    std::string StoredCatalogueName() const {
        return Query(DataFile("scores-A.sqlite"), "SELECT manager_name FROM idle_manager");
    }
    std::string StoredLevel() const { return Query(DataFile("scores.sqlite"), "SELECT level FROM users"); }
};

TEST_F(CopyStepTest, FirstStartCopiesBothFilesAndRecordsTheVersion) {
    StartAt("1.6");
    EXPECT_TRUE(fs::exists(DataFile("scores.sqlite")));
    EXPECT_TRUE(fs::exists(DataFile("scores-A.sqlite")));
    // Without a domain preference the A catalogue is chosen, and the other one is not copied
    // along.
    EXPECT_FALSE(fs::exists(DataFile("scores-B.sqlite")));
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(Constants::dbVersionString), 1.6f);
    EXPECT_EQ(DBIdleManager::GetAllIdleManager().at(0)->manager_name, "release 1");
    EXPECT_EQ(StoredLevel(), "1");
}

TEST_F(CopyStepTest, LaterStartsReplaceOnlyTheCatalogueAndOnlyForAGreaterVersion) {
    struct Case {
        const char* from;
        const char* to;
        bool replaced;
    };
    // Versions compare as decimal numbers, not part by part: 1.10 is 1.1, which is less than 1.9,
    // so that start keeps the catalogue. An equal or a lower version keeps it too.
    for (const Case& c : {Case{"1.6", "1.6", false}, Case{"1.6", "1.7", true}, Case{"1.9", "1.10", false},
                          Case{"1.9", "2.0", true}, Case{"2.0", "1.9", false}}) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        // Each case begins with no recorded version, so what the case before it recorded has no
        // say.
        engine::Prefs::DeleteKey(Constants::dbVersionString);
        StartAt(c.from);
        PlayAndMarkCatalogue();
        StartAt(c.to);
        EXPECT_EQ(StoredCatalogueName(), c.replaced ? "release 1" : "stored");
        EXPECT_EQ(StoredLevel(), "7");
    }
}

TEST_F(CopyStepTest, ProgressFileIsNeverOverwritten) {
    StartAt("1.0");
    PlayAndMarkCatalogue();
    // Level 99 in the package would show up if the progress file were copied again.
    MakeDatabase(PackagedFile("scores.sqlite"), "INSERT INTO users (uid, level) VALUES (1, 99);");
    // Passes the permission to replace directly, without a version check: even then it covers the
    // catalogue alone.
    OpenStore(true);
    EXPECT_EQ(StoredLevel(), "7");
    EXPECT_EQ(StoredCatalogueName(), "release 1");
}

// A killed game leaves its catalogue's log behind; the replacement must not read it.
TEST_F(CopyStepTest, ReplacedCatalogueLeavesTheOldLogBehind) {
    StartAt("1.0");
    // The store lets go of the catalogue first, so that the connection below is the last one to
    // close it.
    DatabaseManager::DestroySharedManager();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DataFile("scores-A.sqlite").c_str(), &db), SQLITE_OK);
    // SQLite normally folds the log into the database and deletes it when the last connection
    // closes. This setting leaves the log on disk, as a killed process would.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The switch to WAL has to come before the update, or the change would go straight into the
    // database file and leave no log.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; UPDATE idle_manager SET manager_name = 'stored'", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    ASSERT_GT(fs::file_size(DataFile("scores-A.sqlite-wal")), 0u) << "the change waits in the log";

    StartAt("2.0");
    // Were the old log still beside the new file, SQLite would replay it on opening and bring
    // 'stored' back or mix pages of two databases.
    EXPECT_EQ(StoredCatalogueName(), "release 1");
    EXPECT_EQ(Query(DataFile("scores-A.sqlite"), "PRAGMA integrity_check"), "ok");
}

TEST_F(CopyStepTest, ReplacementCountsOnlyAtTheFirstUseInAProcess) {
    StartAt("1.0");
    PlayAndMarkCatalogue();
    // The manager already exists after StartAt, so the flag no longer has an effect. OpenStore, as
    // used above, does begin anew each time.
    DatabaseManager::sharedManager(true);
    EXPECT_EQ(StoredCatalogueName(), "stored");
}

TEST_F(CopyStepTest, DomainPicksTheCatalogueFile) {
    struct Case {
        int domainId;  // 0: absent
        const char* file;
    };
    // Odd ids give the A file and even ids the B file; an absent id counts as A.
    for (const Case& c : {Case{0, "scores-A.sqlite"}, Case{1, "scores-A.sqlite"}, Case{2, "scores-B.sqlite"},
                          Case{3, "scores-A.sqlite"}, Case{4, "scores-B.sqlite"}}) {
        SCOPED_TRACE(c.domainId);
        if (c.domainId == 0)
            engine::Prefs::DeleteKey(Constants::domainId);
        else
            engine::Prefs::SetInt(Constants::domainId, c.domainId);
        OpenStore();
        EXPECT_EQ(DatabaseManager::Binary().File().filename(), c.file);
        // The domain has no influence on the progress file.
        EXPECT_EQ(DatabaseManager::Document().File().filename(), "scores.sqlite");
    }
}

// A broken package must leave what the player has exactly as it was.
TEST_F(CopyStepTest, BrokenPackagedCatalogueLeavesTheStoredFileAndNamesTheFault) {
    const auto garbage = [](const fs::path& file) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a database at all, just text";
    };
    // The first half keeps the SQLite header, so the file still passes for a database and only a
    // look at its content finds the fault.
    const auto truncate = [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); };
    const auto dropTable = [](const fs::path& file) { Exec(file, "DROP TABLE fighter_evolve"); };
    const auto dropColumn = [](const fs::path& file) { Exec(file, "ALTER TABLE users DROP COLUMN last_visited"); };
    const auto empty = [](const fs::path& file) { std::ofstream(file, std::ios::trunc); };
    const auto remove = [](const fs::path& file) { fs::remove(file); };
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the unary plus
        // in the table below converts them.
        void (*damage)(const fs::path&);
        const char* fault;
    };
    for (const Case& c :
         {Case{"missing", +remove, "the file is missing"}, Case{"empty", +empty, "the file is empty"},
          Case{"not a database", +garbage, "file is not a database"}, Case{"truncated", +truncate, "malformed"},
          Case{"missing table", +dropTable, "table fighter_evolve is missing"},
          Case{"missing column", +dropColumn, "table users lacks column last_visited"}}) {
        SCOPED_TRACE(c.name);
        // Builds a sound package again, since the case before damaged it. The 400 rows of 200
        // digits come to about 80,000 bytes.
        MakeDatabase(PackagedFile("scores-A.sqlite"),
                     "INSERT INTO idle_manager (manager_id, manager_name) VALUES (1, 'release 1');"
                     // enough rows that half the file loses data pages
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                     "INSERT INTO product_info (productid, product_name) SELECT i, printf('%0200d', i) FROM n;");
        // Stores the good catalogue first and marks it afterwards, so that the stored bytes differ
        // from the package and a replacement could not go unnoticed.
        OpenStore(true);
        PlayAndMarkCatalogue();
        const auto before = Bytes(DataFile("scores-A.sqlite"));
        c.damage(PackagedFile("scores-A.sqlite"));
        try {
            OpenStore(true);
            ADD_FAILURE() << "no error";
        } catch (const StoreError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("scores-A.sqlite"), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
        EXPECT_EQ(Bytes(DataFile("scores-A.sqlite")), before);
        // A failed replacement must not leave its temporary copy behind either.
        EXPECT_FALSE(fs::exists(DataFile("scores-A.sqlite.tmp")));
        EXPECT_EQ(StoredLevel(), "7");
    }
}

TEST_F(CopyStepTest, MissingPackagedFileOnFirstStartIsAnError) {
    // The data folder has no progress file yet, so there is nothing to fall back on and the start
    // has to fail without leaving a partial file.
    fs::remove(PackagedFile("scores.sqlite"));
    EXPECT_THROW(OpenStore(), StoreError);
    EXPECT_FALSE(fs::exists(DataFile("scores.sqlite")));
}

// The tuning table is read from the package with the catalogue and never copied, so a
// catalogue kept from an older build plays with this build's values.
TEST_F(CopyStepTest, TheTuningTableComesFromThePackageAtTheStoresOpeningAndIsNeverCopied) {
    StartAt("1.6");
    EXPECT_FALSE(fs::exists(DataFile("tuning.json")));
    // The table and the singletons held in memory have to go before the packaged file does, so
    // that the next start must read it again.
    Tuning::Reset();
    engine::Singletons::ForgetAll();
    fs::remove(PackagedFile("tuning.json"));
    try {
        // The same version as before, so no new catalogue is due and the failure can only come
        // from the tuning table.
        StartAt("1.6");
        ADD_FAILURE() << "the store opened without a tuning table";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("packaged file tuning.json: missing from"), std::string::npos) << e.what();
    }
}

TEST(CatalogueVersion, ParsesDecimalNumbersWithAPoint) {
    EXPECT_FLOAT_EQ(CatalogueVersion::Parse("1.6"), 1.6f);
    EXPECT_FLOAT_EQ(CatalogueVersion::Parse("1.10"), 1.1f);
    EXPECT_FLOAT_EQ(CatalogueVersion::Parse("2"), 2.0f);
    // The whole text must be a plain decimal number. "nan", "inf" and "1e3" are listed because the
    // usual C conversions accept them, and "1.6 " and "1.2.3" because those would stop early and
    // return 1.6 and 1.2.
    for (const char* bad : {"", "abc", "1,6", "1.2.3", "1.6 ", "v1.6", "nan", "inf", "1e3"}) {
        SCOPED_TRACE(bad);
        try {
            CatalogueVersion::Parse(bad);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            // The message has to quote the refused text exactly as it was given.
            EXPECT_NE(std::string(error.what()).find(std::string("\"") + bad + "\""), std::string::npos);
        }
    }
}

}  // namespace
