/*
 * Damages a save in various ways, runs the recovery on its folder and checks the outcome, the
 * files left behind and the notice for the player. The fixture prepares backups of which the
 * newest is itself damaged, so a restore has to pass over it to an older one. Sound saves,
 * including one with a live log, and saves that are merely locked must come through with their
 * files unchanged. Levels serve as labels throughout: the level read after a recovery tells which
 * save it came from. The last test opens the store on a restored save, in the order a start needs:
 * recovery first, store second.
 */
#include "store/progress_recovery.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/app_delegate.h"
#include "engine/application.h"
#include "save_fixture.h"
#include "store/connection.h"
#include "store/save_backups.h"
#include "store/save_file.h"
#include "store/save_folder.h"
#include "store/statement.h"
#include "store/users.h"

namespace {

namespace fs = std::filesystem;

class ProgressRecoveryTest : public SaveTest {
  protected:
    // Two backups of older saves (levels 4 and 5), the newest of them damaged on disk, and
    // a current save at level 6.
    void SetUp() override {
        SaveTest::SetUp();
        SaveBackups backups(Folder());
        // Backups are numbered in the order they are written: backup-000001 holds level 4 and
        // backup-000002 level 5. The folder "was" is only a source and is overwritten in each
        // round.
        for (int level : {4, 5}) {
            MakeSave(root / "was", level);
            backups.Write(*save_folder::CaptureStored(root / "was"));
        }
        Bytes newest = FileBytes(backups.NewestFirst().front());
        // One flipped bit in the middle is enough to make this backup unusable, so level 5 must
        // never come back and level 4 is the newest good one.
        newest[newest.size() / 2] ^= 1;
        WriteBytes(backups.NewestFirst().front(), newest);
        // Comes last and goes into the live folder; the backups there stay.
        MakeSave(Folder(), 6);
    }
    fs::path Progress() const { return Folder() / "scores.sqlite"; }
    static std::string Text(const fs::path& file) {
        const Bytes bytes = FileBytes(file);
        return {bytes.begin(), bytes.end()};
    }
    // The preference file the restore put aside.
    std::string KeptPreferences() const {
        // Searches by prefix because the rest of the name varies. With several matches the first
        // one found is returned, so a test that restores repeatedly has to clear old ones away.
        for (const auto& entry : fs::directory_iterator(Folder()))
            if (entry.path().filename().string().starts_with("preferences.json.replaced-")) return Text(entry.path());
        return "none";
    }
};

TEST_F(ProgressRecoveryTest, ASoundSaveIsLeftAsItIs) {
    // The snapshot takes in the backups as well, so the check must not tidy or rewrite those
    // either.
    const auto before = Files(Folder());
    const ProgressRecovery recovery = RecoverProgress(Folder());
    EXPECT_EQ(recovery.outcome, ProgressRecovery::Outcome::Sound);
    EXPECT_EQ(recovery.Notice(), "");
    EXPECT_EQ(Files(Folder()), before);
    // A folder that does not exist is a first start, not a loss: the outcome is Sound and not
    // NewGame.
    EXPECT_EQ(RecoverProgress(root / "first start").outcome, ProgressRecovery::Outcome::Sound);
}

TEST_F(ProgressRecoveryTest, ASaveInWriteAheadLogModeWithALiveLogIsSound) {
    Exec(Progress(), "PRAGMA journal_mode = WAL");
    // A second connection keeps the log from being folded in when the first one closes.
    Connection holder(Progress());
    // This commit is still in the log when the recovery looks, so the check has to accept a
    // database whose latest state is spread over two files.
    Statement(holder, "UPDATE users SET level = 8", "users", "update").Run();
    // The log's shared index is scratch space that every reader writes to.
    auto before = Files(Folder());
    EXPECT_EQ(RecoverProgress(Folder()).outcome, ProgressRecovery::Outcome::Sound);
    auto after = Files(Folder());
    // Leaves the index out of both snapshots, since reading alone changes it.
    before.erase("scores.sqlite-shm");
    after.erase("scores.sqlite-shm");
    EXPECT_EQ(after, before);
}

TEST_F(ProgressRecoveryTest, ADamagedSaveIsKeptAsideAndTheNewestGoodBackupRestored) {
    // From damage inside the pages to a file with no content at all. Dropping a table leaves a
    // database that SQLite itself finds sound, so that case needs the check for the game's own
    // tables.
    const std::function<void()> damages[] = {
        [&] { DamagePages(Progress()); },
        [&] { fs::resize_file(Progress(), fs::file_size(Progress()) / 3); },
        [&] { engine::files::WriteAllText(Progress(), "not a database at all, just some text of the right length"); },
        [&] { Exec(Progress(), "DROP TABLE idle_resources"); },
        [&] { engine::files::WriteAllText(Progress(), ""); },
        [&] {
            // A folder under the progress file's name cannot be opened as a database, and it must
            // be moved aside as a whole.
            fs::remove(Progress());
            fs::create_directory(Progress());
        },
    };
    for (std::size_t i = 0; i < std::size(damages); ++i) {
        SCOPED_TRACE("damage " + std::to_string(i));
        // Every round starts from a sound save at level 6, since the round before left the
        // restored level 4.
        MakeSave(Folder(), 6);
        // Removes what earlier rounds set aside. The fragment "d-20" matches inside names such as
        // "preferences.json.replaced-20...", and a leftover of that kind could be the one
        // KeptPreferences returns.
        for (const auto& kept : fs::directory_iterator(Folder()))
            if (kept.path().filename().string().find("d-20") != std::string::npos) fs::remove_all(kept.path());
        damages[i]();
        const auto damaged = Files(Folder());

        const ProgressRecovery recovery = RecoverProgress(Folder());
        ASSERT_EQ(recovery.outcome, ProgressRecovery::Outcome::Restored) << recovery.problem;
        // Backup 2 is the newest but has the flipped bit, so the restore goes on to backup 1 and
        // its level 4.
        EXPECT_EQ(recovery.restoredFrom.filename(), "backup-000001.dsave");
        EXPECT_EQ(Level(Folder()), "4");
        // The preferences come from the same backup as the progress; a mix of level 4 and tutorial
        // index 6 would belong to no save.
        EXPECT_EQ(Text(Folder() / "preferences.json"), "{\"tutorialIndex\": {\"int\": 4}}");
        EXPECT_TRUE(fs::exists(recovery.keptAs));
        // For the folder case there are no bytes to compare, and the snapshot has no entry for
        // "scores.sqlite", so at() would throw.
        if (fs::is_regular_file(recovery.keptAs)) {
            EXPECT_EQ(FileBytes(recovery.keptAs), damaged.at("scores.sqlite"));
        }
        // The preferences in use before the restore are kept too, although nothing was wrong with
        // them.
        EXPECT_EQ(KeptPreferences(), "{\"tutorialIndex\": {\"int\": 6}}");
        EXPECT_NE(recovery.Notice().find("kept as " + recovery.keptAs.filename().string()), std::string::npos);
        EXPECT_NE(recovery.Notice().find("backup-000001.dsave) was restored"), std::string::npos);
    }
}

TEST_F(ProgressRecoveryTest, WithNoGoodBackupTheDamagedSaveIsKeptAsideBeforeANewGame) {
    // The last of the newest-first list is backup 1, the only good one. The damaged backup 2
    // remains and must not be taken for want of a better one.
    fs::remove(SaveBackups(Folder()).NewestFirst().back());
    DamagePages(Progress());
    const Bytes damaged = FileBytes(Progress());
    const ProgressRecovery recovery = RecoverProgress(Folder());
    EXPECT_EQ(recovery.outcome, ProgressRecovery::Outcome::NewGame);
    EXPECT_EQ(FileBytes(recovery.keptAs), damaged);
    // The place must be empty afterwards: the store copies the packaged progress file only where
    // none exists.
    EXPECT_FALSE(fs::exists(Progress()));
    EXPECT_NE(recovery.Notice().find("No good backup was found, so a new game starts"), std::string::npos);
}

TEST_F(ProgressRecoveryTest, OfSeveralGoodBackupsTheNewestIsRestored) {
    SaveBackups backups(Folder());
    // These become backups 3 and 4, after the two of the fixture. Level 8 is therefore right, and
    // level 7 would mean the first good one was taken from the wrong end.
    for (int level : {7, 8}) {
        MakeSave(root / "was", level);
        backups.Write(*save_folder::CaptureStored(root / "was"));
    }
    DamagePages(Progress());
    const ProgressRecovery recovery = RecoverProgress(Folder());
    EXPECT_EQ(recovery.restoredFrom.filename(), "backup-000004.dsave");
    EXPECT_EQ(Level(Folder()), "8");
}

// A good save under a name beyond the numbering, or at its end, never counts as newer than
// the backups written after it.
TEST_F(ProgressRecoveryTest, PlantedBackupNamesDoNotOutrankNewerBackups) {
    SaveBackups backups(Folder());
    MakeSave(root / "stale", 2);
    const SaveContent stale = *save_folder::CaptureStored(root / "stale");
    // Backup names carry six digits. 4294967295 is the largest 32-bit number and does not fit
    // them, while 999999 fits but leaves no six-digit number after it.
    for (const char* planted : {"backup-4294967295.dsave", "backup-999999.dsave"}) {
        SCOPED_TRACE(planted);
        // Clears the fixture's backups and the name planted in the round before, so each name is
        // tried alone.
        fs::remove_all(backups.Folder());
        fs::create_directories(backups.Folder());
        // Written past SaveBackups, which would choose the name itself. The content is a valid
        // save, so only its rank can keep it from being restored.
        save_file::Write(stale, backups.Folder() / planted);
        MakeSave(root / "was", 8);
        const fs::path newest = backups.Write(*save_folder::CaptureStored(root / "was"));
        EXPECT_EQ(backups.NewestFirst().front(), newest);
        MakeSave(Folder(), 6);
        DamagePages(Progress());
        RecoverProgress(Folder());
        // Level 2 here would mean that the stale save had outranked the real backup.
        EXPECT_EQ(Level(Folder()), "8");
    }
}

// A restore a kill interrupted in an earlier version: the damaged file set aside, nothing
// in its place.
TEST_F(ProgressRecoveryTest, ADamagedFileSetAsideWithNoSaveInItsPlaceIsRestoredAgain) {
    MakeSave(root / "was", 7);
    SaveBackups(Folder()).Write(*save_folder::CaptureStored(root / "was"));
    // Moves the progress file away and puts nothing in its place. Unlike the folder of a first
    // start, this one must not be reported as sound.
    save_folder::KeepAside(Progress(), "damaged");
    const ProgressRecovery recovery = RecoverProgress(Folder());
    EXPECT_EQ(recovery.outcome, ProgressRecovery::Outcome::Restored);
    EXPECT_EQ(Level(Folder()), "7");
}

TEST_F(ProgressRecoveryTest, AValueTheGameCannotReadIsDamageNamedByFileTableAndRow) {
    // SQLite stores text in an integer column if it cannot convert it, so the file stays a valid
    // database and only reading the values the way the game does finds this.
    Exec(Progress(), "UPDATE users SET level = 'six'");
    const ProgressRecovery recovery = RecoverProgress(Folder());
    EXPECT_EQ(recovery.outcome, ProgressRecovery::Outcome::Restored);
    EXPECT_NE(recovery.Notice().find("scores.sqlite: check: table users, row uid 1: column level"), std::string::npos)
        << recovery.Notice();
    EXPECT_EQ(recovery.Notice().find("six"), std::string::npos) << "the value is not repeated";
}

// A station the loader cannot build is damage too, named by its row; one described by the
// save's station tables is not.
struct StationRows {
    // Becomes part of the test's name, for which GoogleTest allows only letters, digits and
    // underscores.
    const char* name;
    const char* rows;  // the station tables' rows for station 3001
    const char* told;  // nullptr: sound
};

class StationDamageTest : public ProgressRecoveryTest, public ::testing::WithParamInterface<StationRows> {};

TEST_P(StationDamageTest, AStationTheSaveDoesNotDescribeIsDamageNamedByFileTableAndRow) {
    // The player's row 4 refers to station 3001; the rows of the case decide how much of that
    // station the save describes.
    Exec(Progress(),
         std::string(GetParam().rows) + "INSERT INTO idle_my_item (idle_my_item_id, idle_item_id) VALUES (4, 3001)");
    const ProgressRecovery recovery = RecoverProgress(Folder());
    if (!GetParam().told) {
        EXPECT_EQ(recovery.outcome, ProgressRecovery::Outcome::Sound) << recovery.Notice();
        return;
    }
    EXPECT_EQ(recovery.outcome, ProgressRecovery::Outcome::Restored);
    // The row named is the player's row that needs the station, since the station's own row may be
    // what is lacking.
    EXPECT_NE(recovery.Notice().find("scores.sqlite: check: table idle_my_item, row idle_my_item_id 4: " +
                                     std::string(GetParam().told)),
              std::string::npos)
        << recovery.Notice();
}

// Each case goes one step further: no station row, a station row without a level-up row, then
// both, which is enough to be sound.
INSTANTIATE_TEST_SUITE_P(
    EveryLack, StationDamageTest,
    ::testing::Values(StationRows{"NoStationRow", "", "station 3001 has no row in idle_item"},
                      StationRows{"NoLevelUpRow", "INSERT INTO idle_item (idle_item_id) VALUES (3001);",
                                  "station 3001 has no level-up row in idle_item_level_up"},
                      StationRows{"Described",
                                  "INSERT INTO idle_item (idle_item_id) VALUES (3001);"
                                  "INSERT INTO idle_item_level_up (level_up_id, idle_item_id) VALUES (1, 3001);",
                                  nullptr}),
    [](const ::testing::TestParamInfo<StationRows>& info) { return std::string(info.param.name); });

// A file another program holds is no damage: nothing is moved, and the reason is plain.
TEST_F(ProgressRecoveryTest, ASaveThatCannotBeReadNowIsLeftAlone) {
    // The exclusive transaction lasts as long as this connection, so it has to stay open until the
    // files have been compared.
    Connection holder(Progress());
    Statement(holder, "BEGIN EXCLUSIVE", "test", "lock").Run();
    const auto before = Files(Folder());
    try {
        // Being locked is no outcome of a recovery: it is thrown, so that a caller cannot mistake
        // a busy file for a damaged one and replace it.
        RecoverProgress(Folder());
        ADD_FAILURE() << "no failure";
    } catch (const SaveUnreadable& e) {
        EXPECT_NE(std::string(e.what()).find("database is locked in " + Folder().string()), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(Files(Folder()), before);
}

TEST_F(ProgressRecoveryTest, TheStoreOpensTheRestoredSave) {
    DamagePages(Progress());
    RecoverProgress(Folder());
    // The packaged progress file is not copied over the restored one, because a progress file is
    // already in place. Level 4 is that of backup 1.
    Package();
    OpenStore();
    EXPECT_EQ(DBUserInfo::Create(1)->level, 4);
}

}  // namespace
