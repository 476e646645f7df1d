/*
 * Checks that a save can leave one folder as a single file and enter another, and that a refused
 * import or export leaves its target as it was. SetUp puts a level 7 save in Folder() and exports
 * a level 3 save from another folder, so the level read after an import tells which save is there.
 * Bad files come from that good export, by changing its raw bytes or by decoding, spoiling and
 * encoding it again. The last tests cover capturing a live database and the limit on backups.
 */
#include "store/save_transfer.h"

#include <gtest/gtest.h>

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

    // A save file whose envelope is whole but whose content is not: only the deep checks see it.
    static Bytes Sealed(const Bytes& file, const std::function<void(SaveContent&)>& spoil) {
        SaveContent save = save_file::Decode(file, "test");
        spoil(save);
        return save_file::Encode(save);
    }
    // The same with the progress database changed on disk by `spoil`.
    Bytes SpoiledDatabase(const Bytes& file, const std::function<void(const fs::path&)>& spoil) const {
        return Sealed(file, [&](SaveContent& save) {
            // SQLite needs a real file to change, so the bytes make a round trip through the disk.
            // The scratch file lies in root and not in Folder(), which keeps it out of the
            // snapshots compared after an import.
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
    EXPECT_TRUE(result.backup.empty());
    EXPECT_EQ(Level(fresh), "3");
    EXPECT_EQ(FileBytes(fresh / "preferences.json"), FileBytes(root / "other" / "preferences.json"));
}

TEST_F(SaveTransferTest, ImportBacksUpTheSaveItReplacesAndDropsItsJournals) {
    // SQLite finds a journal by the database's name, so one left from the old save must not stay
    // beside the new database.
    WriteBytes(Folder() / "scores.sqlite-journal", {'s', 't', 'a', 'l', 'e'});
    const ImportResult result = ImportSave(Folder(), exported);
    EXPECT_EQ(Level(Folder()), "3");
    EXPECT_FALSE(fs::exists(Folder() / "scores.sqlite-journal"));
    ASSERT_FALSE(result.backup.empty());
    const SaveContent replaced = save_file::Read(result.backup);
    EXPECT_EQ(std::string(replaced.preferences.begin(), replaced.preferences.end()),
              "{\"tutorialIndex\": {\"int\": 7}}");
    // The backup is itself an importable save file, so importing it into an empty place must bring
    // back level 7.
    ImportSave(root / "undo", result.backup);
    EXPECT_EQ(Level(root / "undo"), "7");
}

TEST_F(SaveTransferTest, ImportOverADamagedSaveKeepsItAside) {
    DamagePages(Folder() / "scores.sqlite");
    // Read after the damage, because the file kept aside must match the damaged bytes and not the
    // original ones.
    const Bytes damaged = FileBytes(Folder() / "scores.sqlite");
    const ImportResult result = ImportSave(Folder(), exported);
    EXPECT_TRUE(result.backup.empty());
    EXPECT_EQ(FileBytes(result.keptAs), damaged);
    EXPECT_EQ(Level(Folder()), "3");
}

TEST_F(SaveTransferTest, ImportRejectsABadFileAndLeavesTheSaveByteIdentical) {
    const Bytes good = FileBytes(exported);
    struct Case {
        const char* name;
        std::function<Bytes()> file;
        const char* message;
    };
    const Case cases[] = {
        {"damaged",
         [&] {
             Bytes b = good;
             // Flips a single bit and keeps the length, so the file is not cut short and only its
             // content is wrong.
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
             // Ten characters replace ten, so the rest of the file keeps its position.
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
                   save.preferences = {'{', '"', 'x'};
               }); },
         "the preferences in it are unusable"},
    };
    // One snapshot serves all cases, since no case may change the folder; a stray new file would
    // fail the comparison as well as a changed byte.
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
            // the path of the rejected file.
            EXPECT_EQ(std::string(e.what()).rfind(file.string(), 0), 0u) << e.what();
        }
        EXPECT_EQ(Files(Folder()), before);
    }
}

TEST_F(SaveTransferTest, ExportNeedsASoundSaveAndLeavesTheTargetAloneOtherwise) {
    const Bytes previous = FileBytes(exported);
    EXPECT_THROW(ExportSave(root / "nothing", exported), SaveFileError);
    // The folder still has both of its files, but the database now lacks a table, which must be
    // enough to refuse the export.
    Exec(root / "other" / "scores.sqlite", "DROP TABLE users");
    EXPECT_THROW(ExportSave(root / "other", exported), SaveFileError);
    EXPECT_EQ(FileBytes(exported), previous);
}

TEST_F(SaveTransferTest, TheImageOfALiveDatabaseHoldsWhatIsStillInItsWriteAheadLog) {
    const fs::path file = Folder() / "scores.sqlite";
    // This connection has to stay open through the capture: SQLite folds the log into the file
    // when the last connection closes, and the test would then prove nothing.
    Connection live(file);
    Statement(live, "PRAGMA journal_mode = WAL", "test", "wal").Run();
    Statement(live, "UPDATE users SET level = 9", "users", "update").Run();
    ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);  // not yet folded into the file

    const SaveContent save = save_folder::Capture(live, Folder() / "preferences.json");
    // Opened from the captured bytes alone, so a level of 9 can only come from the image.
    const Connection copy("image", save.progress);
    Statement read(copy, "SELECT level FROM users", "users", "read");
    ASSERT_TRUE(read.Step());
    EXPECT_EQ(read.ColumnInt(0), 9);
}

TEST_F(SaveTransferTest, BackupsKeepTheNewestTen) {
    SaveBackups backups(Folder());
    const SaveContent save = save_file::Read(exported);
    // Twelve writes number the backups 1 to 12; with ten kept, 1 and 2 are dropped and 3 is the
    // oldest left.
    for (int i = 0; i < 12; ++i) backups.Write(save);
    const auto files = backups.NewestFirst();
    ASSERT_EQ(files.size(), SaveBackups::Kept);
    EXPECT_EQ(files.front().filename(), "backup-000012.dsave");
    EXPECT_EQ(files.back().filename(), "backup-000003.dsave");
    SaveContent broken = save;
    // A refused backup must not push out an old one, so the list has to stay the same.
    broken.preferences = {'x'};
    EXPECT_THROW(backups.Write(broken), SaveFileError);
    EXPECT_EQ(backups.NewestFirst(), files);
}

}  // namespace
