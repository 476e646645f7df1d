/*
 * Moves saves between folders as single files and checks that a transfer either succeeds
 * completely or leaves the target as it was. An export checks a folder's save and writes it into
 * one file; an import checks such a file, backs up the save in place or sets it aside if damaged,
 * and then switches to the new one. The fixture has a save at level 7 to import into and an
 * exported one at level 3, so the level shows which is in place. Snapshots of the whole folder
 * before and after a failure prove that nothing changed. Further tests cover commits that exist
 * only in a write-ahead log and the limit on the number of backups.
 */
#include "store/save_transfer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "engine/application.h"
#include "save_fixture.h"
#include "store/connection.h"
#include "store/save_backups.h"
#include "store/save_file.h"
#include "store/save_folder.h"
#include "store/statement.h"

namespace {

namespace fs = std::filesystem;

class SaveTransferTest : public SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        MakeSave(Folder(), 7);
        MakeSave(root / "other", 3);
        exported = root / "other.dsave";
        ExportSave(root / "other", exported);
    }
    fs::path exported;

    // The save as a killed game leaves it: commits in the write-ahead log, not yet in the file.
    // Returns the save's files but the log's index, which every reader rewrites.
    static Snapshot WithCommitsInItsLog(const fs::path& folder) {
        {
            // The connection is closed at the end of this block, before the files are read. The
            // log outlives it, which the test of the failed switch asserts before relying on it.
            const auto killed = Connection::Inspect(folder / "scores.sqlite");
            Statement(*killed, "PRAGMA journal_mode = WAL", "test", "wal").Run();
            Statement(*killed, "UPDATE users SET level = 9", "users", "update").Run();
        }
        // Taken after the commits, so the snapshot holds the main file at level 7 and the log that
        // makes it level 9.
        auto files = Files(folder);
        files.erase("scores.sqlite-shm");
        return files;
    }
    // A save file whose envelope is whole but whose content is not: only the deep checks see it.
    static Bytes Sealed(const Bytes& file, const std::function<void(SaveContent&)>& spoil) {
        // Decodes, changes and encodes again, so the checksum fits the spoiled content. Changing
        // bytes of the file directly would be caught by the checksum before a deeper check could
        // run.
        SaveContent save = save_file::Decode(file, "test");
        spoil(save);
        return save_file::Encode(save);
    }
    // Cash of `amount` (SQL) in the progress database.
    static std::string Cash(const std::string& amount) {
        // The amount goes in as SQL, so a text has to bring its own quotes: Cash("'-5'") stores
        // the text -5.
        return "INSERT INTO idle_resources (resid, amount, amount_exp) VALUES (1001, " + amount + ", '0')";
    }
    // The same with the progress database changed on disk by `spoil`.
    Bytes SpoiledDatabase(const Bytes& file, const std::function<void(const fs::path&)>& spoil) const {
        return Sealed(file, [&](SaveContent& save) {
            // SQL can only change a database on disk, so the image is written to a scratch file,
            // spoiled there and read back. Each use overwrites the file of the one before.
            const fs::path scratch = root / "scratch.sqlite";
            WriteBytes(scratch, save.progress);
            spoil(scratch);
            save.progress = FileBytes(scratch);
        });
    }
};

TEST_F(SaveTransferTest, AnExportImportedIntoANewFolderHoldsTheSameSave) {
    const fs::path fresh = root / "fresh";
    const ImportResult result = ImportSave(fresh, exported);
    // There was no save to replace, so there is no backup and the path is empty.
    EXPECT_TRUE(result.backup.empty());
    EXPECT_EQ(Level(fresh), "3");
    EXPECT_EQ(FileBytes(fresh / "preferences.json"), FileBytes(root / "other" / "preferences.json"));
}

TEST_F(SaveTransferTest, ImportBacksUpTheSaveItReplacesAndDropsItsJournals) {
    // A rollback journal belongs to one particular database. Left beside the new file, it could be
    // taken for that file's own and applied to it.
    WriteBytes(Folder() / "scores.sqlite-journal", {'s', 't', 'a', 'l', 'e'});
    const ImportResult result = ImportSave(Folder(), exported);
    EXPECT_EQ(Level(Folder()), "3");
    EXPECT_FALSE(fs::exists(Folder() / "scores.sqlite-journal"));
    ASSERT_FALSE(result.backup.empty());
    // The backup is an ordinary save file: it can be read like an export and, below, imported
    // again to undo the import.
    const SaveContent replaced = save_file::Read(result.backup);
    EXPECT_EQ(std::string(replaced.preferences.begin(), replaced.preferences.end()),
              "{\"tutorialIndex\": {\"int\": 7}}");
    ImportSave(root / "undo", result.backup);
    EXPECT_EQ(Level(root / "undo"), "7");
}

TEST_F(SaveTransferTest, ImportOverADamagedSaveKeepsItAside) {
    DamagePages(Folder() / "scores.sqlite");
    const Bytes damaged = FileBytes(Folder() / "scores.sqlite");
    const ImportResult result = ImportSave(Folder(), exported);
    // A damaged save cannot be made into a valid backup, so its file is kept as it is, byte for
    // byte, and the import goes on.
    EXPECT_TRUE(result.backup.empty());
    EXPECT_EQ(FileBytes(result.keptAs), damaged);
    EXPECT_EQ(Level(Folder()), "3");
}

TEST_F(SaveTransferTest, ImportRejectsABadFileAndLeavesTheSaveByteIdentical) {
    const Bytes good = FileBytes(exported);
    struct Case {
        const char* name;
        // A function, so that the bad file is built only when its case runs. Many of them write to
        // the same scratch database.
        std::function<Bytes()> file;
        // A part of the message is enough, but it has to name the actual fault: a file refused for
        // the wrong reason fails the test.
        const char* message;
    };
    const Case cases[] = {
        {"damaged",
         [&] {
             Bytes b = good;
             // Flips one bit and leaves the length alone, so the checksum has to find it.
             b[b.size() / 2] ^= 0x40;
             return b;
         },
         "checksum does not match"},
        {"truncated", [&] { return Bytes(good.begin(), good.begin() + good.size() / 2); }, "cut short"},
        {"empty", [] { return Bytes{}; }, "not a Dragonshaft save"},
        {"foreign", [&] { return FileBytes(root / "other" / "scores.sqlite"); }, "not a Dragonshaft save"},
        {"newer",
         [&] {
             std::string text(good.begin(), good.end());
             // Both texts have ten characters, so the length of the header stays as it was. The
             // file must be reported as too new, which the player can act on, and not as damaged.
             text.replace(text.find("\"format\":1"), 10, "\"format\":2");
             return Bytes(text.begin(), text.end());
         },
         "newer version of the game (save format 2"},
        {"table missing", [&] { return SpoiledDatabase(good, [](auto& f) { Exec(f, "DROP TABLE idle_my_item"); }); },
         "table idle_my_item is missing"},
        {"database damaged", [&] { return SpoiledDatabase(good, [](auto& f) { DamagePages(f); }); },
         "the progress database in it is unusable"},
        {"preferences damaged",
         [&] { return Sealed(good, [](SaveContent& save) {
                   // JSON cut off in the middle of a name, sealed with a fitting checksum.
                   save.preferences = {'{', '"', 'x'};
               }); },
         "the preferences in it are unusable"},
        {"bytes after its end",
         [&] {
             Bytes b = good;
             // The save in front is complete and correct; one extra byte is still reason enough to
             // refuse the file.
             b.push_back('\n');
             return b;
         },
         "bytes after its end"},
        // Values the game's reading refuses, named by table, row and column.
        {"cash of letters", [&] { return SpoiledDatabase(good, [](auto& f) { Exec(f, Cash("'abc'")); }); },
         "table idle_resources, row resid 1001: column amount does not hold an amount"},
        {"negative cash", [&] { return SpoiledDatabase(good, [](auto& f) { Exec(f, Cash("'-5'")); }); },
         "column amount does not hold an amount"},
        {"level of text",
         [&] { return SpoiledDatabase(good, [](auto& f) { Exec(f, "UPDATE users SET level = 'x'"); }); },
         "table users, row uid 1: column level does not hold a whole number"},
        {"view in place of a table",
         [&] {
             // The view has the table's name and returns its rows, so a check that only reads from
             // idle_resources would not notice it.
             return SpoiledDatabase(good, [](auto& f) {
                 Exec(f, "ALTER TABLE idle_resources RENAME TO kept; CREATE VIEW idle_resources AS SELECT * FROM kept");
             });
         },
         "the game does not make"},
        {"trigger",
         [&] {
             // This trigger does nothing, but its mere presence in the save is refused.
             return SpoiledDatabase(
                 good, [](auto& f) { Exec(f, "CREATE TRIGGER t AFTER UPDATE ON users BEGIN SELECT 1; END"); });
         },
         "it holds a trigger the game does not make"},
    };
    // One snapshot serves all cases, so traces left by an earlier failure would show as well. It
    // also covers backups: a refused file must not cause one.
    const auto before = Files(Folder());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = root / (std::string(c.name) + ".dsave");
        WriteBytes(file, c.file());
        try {
            ImportSave(Folder(), file);
            ADD_FAILURE() << "imported";
        } catch (const SaveFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // rfind with position 0 matches only at the start, so the message has to begin with
            // the path of the file.
            EXPECT_EQ(std::string(e.what()).rfind(file.string(), 0), 0u) << e.what();
        }
        EXPECT_EQ(Files(Folder()), before);
    }
}

// Read without waiting and within a size: a FIFO, a device, a folder or a huge file is
// refused at once, with the save unchanged.
TEST_F(SaveTransferTest, ImportReadsOnlyARegularFileOfASaveFilesSize) {
    const fs::path fifo = root / "fifo.dsave", huge = root / "huge.dsave";
    // Opening a FIFO for reading normally waits until somebody writes to it. An import that did so
    // would hang here and not fail.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    WriteBytes(huge, FileBytes(exported));
    // Begins with a complete, valid save and is then extended to 1 GiB, far over the limit of 64
    // MB. The size has to be checked before the content is read into memory.
    fs::resize_file(huge, std::uintmax_t{1} << 30);  // sparse: no gigabyte written
    const struct {
        fs::path file;
        const char* message;
    } cases[] = {{fifo, "is not a regular file"},
                 {"/dev/zero", "is not a regular file"},
                 {root, "is not a regular file"},
                 {huge, "is larger than 64 MB"}};
    const auto before = Files(Folder());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        try {
            ImportSave(Folder(), c.file);
            ADD_FAILURE() << "imported";
        } catch (const SaveFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(Files(Folder()), before);
    }
}

// A target that is not a regular file is never replaced by the export.
TEST_F(SaveTransferTest, ExportRefusesATargetThatIsNoRegularFile) {
    const fs::path fifo = root / "fifo.dsave", link = root / "link.dsave", folder = root / "folder.dsave";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // The link leads to a regular file and is refused all the same; the link itself has to be left
    // in place.
    fs::create_symlink(exported, link);
    fs::create_directory(folder);
    for (const fs::path& target : {fifo, link, folder}) {
        SCOPED_TRACE(target.string());
        EXPECT_THROW(ExportSave(Folder(), target), SaveFileError);
    }
    // Throwing is not enough: each target must still be what it was.
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(SaveTransferTest, ExportNeedsASoundSaveAndLeavesTheTargetAloneOtherwise) {
    const Bytes previous = FileBytes(exported);
    // A folder without a save has nothing to export, and the file already there must survive the
    // attempt.
    EXPECT_THROW(ExportSave(root / "nothing", exported), SaveFileError);
    // The database stays readable, but a table of the game is gone, so the save fails the check
    // before the target is touched.
    Exec(root / "other" / "scores.sqlite", "DROP TABLE users");
    EXPECT_THROW(ExportSave(root / "other", exported), SaveFileError);
    EXPECT_EQ(FileBytes(exported), previous);
}

TEST_F(SaveTransferTest, AFailedSwitchLeavesTheOldSaveWithItsLogAsItWasAndSaysSo) {
    const auto before = WithCommitsInItsLog(Folder());
    ASSERT_TRUE(before.count("scores.sqlite-wal"));
    // The marker of the switch cannot be written, after both new files were.
    fs::create_directories(Folder() / "save-switch.json.tmp" / "in the way");
    try {
        ImportSave(Folder(), exported);
        ADD_FAILURE() << "imported";
    } catch (const save_folder::SwitchFailed& e) {
        // The exception tells whether the old save was put back. The comparison below verifies
        // that claim against the files.
        EXPECT_TRUE(e.Undone()) << e.what();
    }
    fs::remove_all(Folder() / "save-switch.json.tmp");
    // The backup is made before the switch and remains when the switch fails, so it has to go
    // before the snapshots can match.
    fs::remove_all(Folder() / "backups");  // the save it would have replaced, backed up
    auto after = Files(Folder());
    after.erase("scores.sqlite-shm");
    EXPECT_EQ(after, before);
    // Comes after the comparison, because opening the database may fold the log into the file.
    // Level 7 would mean that the log was lost.
    EXPECT_EQ(Level(Folder()), "9") << "the commits of the log";
}

// The old progress file goes with its log and is gone once the new one is in place; the
// save it was is in the backup, commits of the log included.
TEST_F(SaveTransferTest, TheReplacedSaveKeepsItsLogUntilTheNewOneIsInPlace) {
    WithCommitsInItsLog(Folder());
    const ImportResult result = ImportSave(Folder(), exported);
    EXPECT_EQ(Level(Folder()), "3");
    // Covers the log, the old file under its temporary name, both incoming files and the marker.
    // What remained of these could mislead a later start.
    for (const char* left : {"scores.sqlite-wal", "scores.sqlite.old", "scores.sqlite.old-wal",
                             "scores.sqlite.incoming", "preferences.json.incoming", "save-switch.json"})
        EXPECT_FALSE(fs::exists(Folder() / left)) << left;
    ImportSave(root / "undo", result.backup);
    // The main file alone held level 7, so 9 proves that the backup was made from the database
    // together with its log.
    EXPECT_EQ(Level(root / "undo"), "9");
}

TEST_F(SaveTransferTest, TheImageOfALiveDatabaseHoldsWhatIsStillInItsWriteAheadLog) {
    const fs::path file = Folder() / "scores.sqlite";
    // Stays open to the end of the test, so the log is not folded in by a closing connection.
    Connection live(file);
    Statement(live, "PRAGMA journal_mode = WAL", "test", "wal").Run();
    Statement(live, "UPDATE users SET level = 9", "users", "update").Run();
    // Makes sure there is something in the log; otherwise a plain copy of the file would pass as
    // well.
    ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);  // not yet folded into the file

    const SaveContent save = save_folder::Capture(live, Folder() / "preferences.json");
    // Opens the captured bytes as a database of their own. A copy of the main file alone would not
    // contain the update.
    const Connection copy("image", save.progress);
    Statement read(copy, "SELECT level FROM users", "users", "read");
    ASSERT_TRUE(read.Step());
    EXPECT_EQ(read.ColumnInt(0), 9);
}

TEST_F(SaveTransferTest, BackupsKeepTheNewestTen) {
    SaveBackups backups(Folder());
    SaveContent save = save_file::Read(exported);
    for (int i = 0; i < 12; ++i) {
        // A space after the JSON keeps the preferences valid and makes each save different, so
        // none is skipped as a repeat of the newest.
        save.preferences.push_back(' ');  // another save each time, to the byte
        backups.Write(save);
    }
    const auto files = backups.NewestFirst();
    ASSERT_EQ(files.size(), SaveBackups::Kept);
    // Twelve were written and numbers 3 to 12 remain, which makes ten. The numbers go on counting
    // and are not reused after a removal.
    EXPECT_EQ(files.front().filename(), "backup-000012.dsave");
    EXPECT_EQ(files.back().filename(), "backup-000003.dsave");
    // The newest again is not kept twice: it would push out an older, other save.
    EXPECT_EQ(backups.Write(save), files.front());
    EXPECT_EQ(backups.NewestFirst(), files);
    SaveContent broken = save;
    broken.preferences = {'x'};
    // An unusable save is refused before anything is removed, so it cannot push out a good backup.
    EXPECT_THROW(backups.Write(broken), SaveFileError);
    EXPECT_EQ(backups.NewestFirst(), files);
}

}  // namespace
