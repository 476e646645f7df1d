// A save moved between data folders and a damaged save restored, with the real game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/automation_runner.h"
#include "app/command_line.h"
#include "app/game_session.h"
#include "app/run_modes.h"
#include "automated_floors.h"
#include "core/number_notation.h"
#include "engine/clock.h"
#include "engine/prefs.h"
#include "screens/local_time_text.h"
#include "store/connection.h"
#include "store/save_backups.h"
#include "store/save_file.h"
#include "store/statement.h"

namespace {

namespace fs = std::filesystem;

// The tests play real games through AutomationRunner scripts, quit or restart them, and compare
// the JSON state from before with the one after an export, import, restore or damage. Which parts
// of a state may differ depends on the moment it was taken, so Clockless and Stored strip the
// parts a comparison has to ignore. The command line is run inside the same process by Run, and a
// folder held by a live session is refused to it, so sessions are closed by scope or reset first.
class SaveSessionTest : public ::testing::Test {
  protected:
    // Named after the running test, so that tests of this fixture do not meet in one folder.
    fs::path root = fs::path(DS_BINARY_DIR) / "tmp" / "save_session" /
                    ::testing::UnitTest::GetInstance()->current_test_info()->name();
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root);
    }
    // Sessions made here differ in nothing but their folder, so two states can be compared across
    // folders.
    SessionOptions Options(const fs::path& folder) const { return {folder, DS_PACKAGED_DIR, 5, true}; }
    // Before the first start: a game past its tutorial, which pays offline earnings.
    static void AfterTheTutorial(const fs::path& folder) {
        // Tests call this before a session has made the folder, so it is created here for the
        // preferences file.
        fs::create_directories(folder);
        engine::PreferenceStore(folder / "preferences.json").SetInt("tutorialIndex", 9);
    }
    // Between a quit and a restart: the first floor and both stations past the levels where
    // they work alone, so the chain earns while the player is away.
    static void RunsAlone(const fs::path& folder) {
        // The database is opened directly, beside the game, and closed again when this function
        // returns, ahead of the restart that reads it. Levels below 1 are left alone: a floor at 0
        // is still to be unlocked and one at -1 is locked, so the number of unlocked floors stays
        // the same.
        const Connection progress(folder / "scores.sqlite");
        Statement(progress, "UPDATE idle_my_item SET item_my_level = 5 WHERE item_my_level >= 1", "idle_my_item",
                  "raise")
            .Run();
    }
    // Ends in a slash, so that callers append the path of a part inside the window.
    static inline const std::string kSettings = "Playfield/UiCanvas/PanelSettings/Window/";
    static inline const std::string kOpenSettings = "click Playfield/ResourceBar/BtnSettings";
    static std::string Text(AutomationRunner& runner, const std::string& part) {
        return runner.Execute("text " + kSettings + part).value("text", "<none>");
    }
    // A state's cash as the panels write it.
    static std::string Shown(const nlohmann::json& cash) { return ShowAmount({cash.get<std::string>(), "0"}); }

    static void Play(AutomationRunner& runner, std::initializer_list<std::string> lines) {
        // Stops at the first line that fails and names it. The ASSERT leaves Play alone, so the
        // calling test continues.
        for (const auto& line : lines) ASSERT_TRUE(runner.Execute(line).value("ok", false)) << line;
    }
    // The tutorial's first floor unlocked and working, then the quit save.
    static void PlayAndQuit(AutomationRunner& runner) {
        // The order is that of the tutorial: the floor is unlocked before its buy button is
        // clicked, and the creature is bought before it can be clicked to work. The 14 seconds
        // give it time to earn before the quit writes the save.
        Play(runner, {"wait 3.5", "click Playfield/Shaft/Floors/3/UnlockButtons/BtnUnlock", "wait 1",
                      "click Playfield/Shaft/Floors/3/Container/BtnBuy", "wait 1",
                      "click Playfield/UiCanvas/PanelDragon/Window/Scroller/Content/Cell0/BtnBuy", "wait 1",
                      "click Playfield/Shaft/Floors/3/Container/DragonHolder/Dragon", "wait 14", "quit"});
    }
    // A game played in `folder` and started again: its state then, and `then` played after.
    nlohmann::json PlayedAndRestarted(const fs::path& folder, std::initializer_list<std::string> then = {}) {
        // The session lives until this function returns, so the folder is free for an export or
        // another game afterwards.
        GameSession session(Options(folder));
        session.Start();
        AutomationRunner runner(session);
        PlayAndQuit(runner);
        EXPECT_TRUE(runner.Execute("restart").value("ok", false));
        // Taken before `then` is played, so the returned state is the one loaded from the quit
        // save and shows nothing of those later commands.
        nlohmann::json state = StartedState(runner);
        Play(runner, then);
        return state;
    }
    // With no boost booked the boost end reads the device clock, which each process starts
    // at its own moment.
    static nlohmann::json Clockless(nlohmann::json state) {
        // The state is a copy, so the caller's own keeps its boost end.
        state.erase("boostEnd");
        return state;
    }
    // What a save keeps of a state: not what the elevator and the creatures carry, nor the
    // panels open.
    static nlohmann::json Stored(nlohmann::json state) {
        // For states taken at different moments of play. Two states that both come one frame after
        // a start can be compared more strictly with Clockless, which keeps the carried loads and
        // the panels.
        for (auto& floor : state["floors"]) floor.erase("carried");
        for (const char* moving : {"elevator", "panels", "boostEnd"}) state.erase(moving);
        return state;
    }
    // The state one frame after a start, when the save is read and nothing has moved yet.
    static nlohmann::json StartedState(AutomationRunner& runner) {
        // 0.02 seconds is just over one frame at 60 a second (about 0.0167).
        EXPECT_TRUE(runner.Execute("wait 0.02").value("ok", false));
        return runner.Execute("state");
    }
    static int Run(std::vector<std::string> args, std::string& out, std::string& err) {
        // The program name goes in first, as in a real argv. The pointers are collected after this
        // insertion, since it may move the strings they point into.
        args.insert(args.begin(), "dragonshaft");
        std::vector<const char*> argv;
        for (auto& a : args) argv.push_back(a.c_str());
        std::ostringstream o, e;
        const auto parsed = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), o, e);
        // When the parser yields no command its own exit code is returned; otherwise the command
        // runs in this process, against the same folders as the test's sessions.
        const int code = parsed.commandLine ? RunCommand(*parsed.commandLine, o, e) : parsed.exitCode;
        out = o.str();
        err = e.str();
        return code;
    }
};

TEST_F(SaveSessionTest, AnExportImportedIntoANewDataFolderGivesTheSameState) {
    const fs::path played = root / "played", moved = root / "moved", file = root / "save.dsave";
    const nlohmann::json before = PlayedAndRestarted(played);
    // Without a creature on the floor the comparison at the end could pass on two untouched games.
    ASSERT_NE(before["floors"][0]["product"], 0) << before.dump();
    std::string out, err;
    // The game that played this folder ended inside PlayedAndRestarted; an export from a folder in
    // use would be refused.
    ASSERT_EQ(Run({"export", file.string(), "--data-dir", played.string()}, out, err), 0) << err;
    ASSERT_EQ(Run({"import", file.string(), "--data-dir", moved.string()}, out, err), 0) << err;
    EXPECT_NE(out.find("imported " + file.string()), std::string::npos) << out;

    GameSession session(Options(moved));
    session.Start();
    AutomationRunner runner(session);
    // Both states were taken one frame after a start, so apart from the boost end they have to
    // agree in full, carried loads and panels included.
    EXPECT_EQ(Clockless(StartedState(runner)), Clockless(before));
}

TEST_F(SaveSessionTest, TheSettingsPanelImportsOnceAskedAndPaysNothingForTheFilesTimeAway) {
    const fs::path played = root / "played", other = root / "other";
    // Both games are past the tutorial, so that offline earnings could be paid in either and their
    // absence after the import means something.
    for (const auto& folder : {played, other}) AfterTheTutorial(folder);
    nlohmann::json before;
    {
        // The block ends the first game before the second one starts.
        GameSession session(Options(played));
        session.Start();
        AutomationRunner runner(session);
        PlayAndQuit(runner);
        // Has to come between the quit inside PlayAndQuit and the restart, which loads the raised
        // levels.
        RunsAlone(played);
        ASSERT_TRUE(runner.Execute("restart").value("ok", false));
        // The short wait after opening the settings lets a frame pass before the button inside the
        // panel is clicked.
        Play(runner, {"wait 3.5", kOpenSettings, "wait 0.02", "click " + kSettings + "Save/BtnExport"});
        before = runner.Execute("state");
    }
    // The export button writes into the game's own data folder and the import button reads from
    // there, so the file is carried over by hand.
    fs::copy_file(played / "dragonshaft-save.dsave", other / "dragonshaft-save.dsave");
    // The moment stored in the file, which the confirmation has to show.
    const std::int64_t exported = save_file::Read(other / "dragonshaft-save.dsave").created;

    GameSession session(Options(other));
    session.Start();
    AutomationRunner runner(session);
    // Two hours later, in another game: the file's time away would pay its floor's income.
    Play(runner, {"wait 3.5", "clock +7200", kOpenSettings, "wait 0.02", "click " + kSettings + "Save/BtnImport"});
    // Taken while the question is open, so it still describes the game that would be replaced.
    const nlohmann::json asked = runner.Execute("state");
    // The amounts have to differ, or the checks below could not tell which of the two games is
    // loaded.
    ASSERT_NE(asked["cash"], before["cash"]);
    EXPECT_EQ(Text(runner, "Confirm/LblQuestion"), "Replace this game with dragonshaft-save.dsave?");
    EXPECT_EQ(Text(runner, "Confirm/LblIncoming"),
              "It holds " + Shown(before["cash"]) + " cash, 1 floor, " + LocalDateTimeText(exported));
    const auto now = static_cast<std::int64_t>(engine::DeviceClock::Current().NowUnixSeconds());
    // The clock was moved on by 7200 seconds; the limit of 7000 leaves some slack while proving
    // that there is a long time away to be paid for.
    ASSERT_GT(now - exported, 7000);
    EXPECT_EQ(Text(runner, "Confirm/LblCurrent"),
              "This game: " + Shown(asked["cash"]) + " cash, 0 floors, " + LocalDateTimeText(now));
    // Kept: nothing changes; asked again and replaced: the file's game.
    Play(runner, {"click " + kSettings + "Confirm/BtnKeep", "wait 0.02"});
    EXPECT_EQ(runner.Execute("state")["cash"], asked["cash"]);
    // Refusing leads back to the part with the import button, which the next script clicks again.
    EXPECT_TRUE(runner.Execute("shown " + kSettings + "Save").value("shown", false));
    // Counted after the refusal and just before the replacement, so the difference of one belongs
    // to this import.
    const std::size_t backups = SaveBackups(other).NewestFirst().size();
    Play(runner, {"click " + kSettings + "Save/BtnImport", "click " + kSettings + "Confirm/BtnReplace"});
    nlohmann::json after = StartedState(runner);
    const std::string notice = runner.Execute("text Playfield/UiCanvas/PanelAlert/Window/LblText").value("text", "");
    EXPECT_NE(notice.find("Imported dragonshaft-save.dsave."), std::string::npos) << notice;
    // Newest first, so kept[0] is the backup just written and has to be the one the notice names.
    const std::vector<fs::path> kept = SaveBackups(other).NewestFirst();
    EXPECT_EQ(kept.size(), backups + 1) << "the replaced save, kept once";
    EXPECT_NE(notice.find("The save it replaced is kept as " + kept[0].filename().string() + "."), std::string::npos)
        << notice;
    // The comparison is with the whole list, so an offline earnings panel opened beside the alert
    // would fail it.
    EXPECT_EQ(after["panels"], nlohmann::json::array({"PanelAlert"})) << "no offline earnings";
    // `before` was taken in the middle of play with the settings open and `after` one frame into a
    // start, so what moves and the open panels are left out.
    EXPECT_EQ(Stored(after), Stored(before));
}

TEST_F(SaveSessionTest, TheSettingsPanelListsTheBackupsAndRestoresOneOnceAsked) {
    const fs::path folder = root / "game";
    AfterTheTutorial(folder);
    GameSession session(Options(folder));
    session.Start();
    AutomationRunner runner(session);
    PlayAndQuit(runner);
    RunsAlone(folder);
    // The second quit comes after the levels were raised and adds the second backup. The last
    // restart loads that same save, so `saved` is what the newest backup should bring back.
    Play(runner, {"restart", "wait 1", "quit", "restart"});
    const nlohmann::json saved = StartedState(runner);
    const std::vector<fs::path> backups = SaveBackups(folder).NewestFirst();
    ASSERT_EQ(backups.size(), 2u);
    // Read before the unreadable file is planted, while backups[0] is still the newest entry.
    const std::int64_t written = save_file::Read(backups[0]).created;
    // A planted file newer by its number is listed but cannot be restored.
    std::ofstream(folder / "backups" / "backup-000099.dsave") << "not a save";
    Play(runner, {"wait 60", "clock +3600", kOpenSettings, "wait 0.02", "click " + kSettings + "Save/BtnHistory"});
    // The minute of mining has to change the game, or a restore that did nothing would pass.
    ASSERT_NE(Clockless(runner.Execute("state")), Clockless(saved)) << "the floor mined on";
    EXPECT_EQ(Text(runner, "Backups/LblBackups"), "Backups, newest first");
    EXPECT_EQ(Text(runner, "Backups/Backup0/LblBackup"), "backup-000099.dsave: cannot be read");
    // Sent with `invoke` outside Play, because here the refusal and its code are the expected
    // answer.
    EXPECT_EQ(runner.Execute("invoke " + kSettings + "Backups/Backup0/BtnRestore").value("code", ""),
              "not-interactable");
    EXPECT_EQ(Text(runner, "Backups/Backup1/LblBackup"),
              Shown(saved["cash"]) + " cash, 1 floor, " + LocalDateTimeText(written));
    EXPECT_TRUE(runner.Execute("shown " + kSettings + "Backups/Backup2").value("shown", false));
    // The fallback is true where a part must be hidden and false where it must be shown, so an
    // answer without the field fails either way.
    EXPECT_FALSE(runner.Execute("shown " + kSettings + "Backups/Backup3").value("shown", true));
    EXPECT_FALSE(runner.Execute("shown " + kSettings + "Save").value("shown", true));

    Play(runner, {"click " + kSettings + "Backups/Backup1/BtnRestore"});
    EXPECT_EQ(Text(runner, "Confirm/LblQuestion"), "Restore the backup of " + LocalDateTimeText(written) + "?");
    Play(runner, {"click " + kSettings + "Confirm/BtnReplace"});
    nlohmann::json after = StartedState(runner);
    const std::string notice = runner.Execute("text Playfield/UiCanvas/PanelAlert/Window/LblText").value("text", "");
    EXPECT_NE(notice.find("Restored " + backups[0].filename().string() + "."), std::string::npos) << notice;
    EXPECT_EQ(after["panels"], nlohmann::json::array({"PanelAlert"})) << "no offline earnings";
    // The alert reporting the restore is open now and was not then; with the panels made equal,
    // everything but the boost end is compared.
    after["panels"] = saved["panels"];
    EXPECT_EQ(Clockless(after), Clockless(saved));
}

TEST_F(SaveSessionTest, AForeignFileIsRefusedOnTheCommandLineWithTheSaveUnchanged) {
    const fs::path folder = root / "game";
    {
        // The block closes the game, so that the import is refused for its file and not because
        // the folder is in use.
        GameSession session(Options(folder));
        session.Start();
        AutomationRunner runner(session);
        PlayAndQuit(runner);
    }
    // The whole database is read as bytes, so that even a rewrite with equal contents but another
    // layout would be noticed.
    std::ifstream in(folder / "scores.sqlite", std::ios::binary);
    const std::string progress{std::istreambuf_iterator<char>(in), {}};
    std::string out, err;
    // The game's own database serves as the foreign file: it exists and can be read, but it is not
    // an exported save.
    EXPECT_EQ(Run({"import", (folder / "scores.sqlite").string(), "--data-dir", folder.string()}, out, err), 1);
    EXPECT_NE(err.find("not a Dragonshaft save; the save in " + folder.string() + " is unchanged"), std::string::npos)
        << err;
    std::ifstream again(folder / "scores.sqlite", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), progress);
}

TEST_F(SaveSessionTest, AFolderAGameIsPlayingIsRefusedToAnotherGameAndToExportAndImport) {
    const fs::path folder = root / "game", file = root / "game.dsave";
    // Held by pointer so that the test can destroy this game halfway and go on with `second`.
    auto playing = std::make_unique<GameSession>(Options(folder));
    playing->Start();
    const std::string inUse = "another Dragonshaft is using the data folder " + folder.string();

    GameSession second(Options(folder));
    try {
        second.Start();
        // Reached only if Start returns normally; an exception other than StartFailure is not
        // caught here and fails the test as well.
        ADD_FAILURE() << "a second game started on the folder";
    } catch (const StartFailure& e) {
        EXPECT_NE(std::string(e.what()).find(inUse), std::string::npos) << e.what();
    }
    EXPECT_FALSE(second.Running());
    std::string out, err;
    EXPECT_EQ(Run({"export", file.string(), "--data-dir", folder.string()}, out, err), 1);
    EXPECT_NE(err.find(inUse), std::string::npos) << err;
    // A refused export must not leave a file behind, not even an empty one.
    EXPECT_FALSE(fs::exists(file));

    // Once the game has quit, the folder is free again.
    AutomationRunner runner(*playing);
    Play(runner, {"wait 1", "quit"});
    // The runner still refers to this session, so it is not used below this line.
    playing.reset();
    ASSERT_EQ(Run({"export", file.string(), "--data-dir", folder.string()}, out, err), 0) << err;
    // The same object whose first start was refused can be started once the folder is free. It now
    // holds the folder, so the import below is refused while the export above was not.
    second.Start();
    EXPECT_EQ(Run({"import", file.string(), "--data-dir", folder.string()}, out, err), 1);
    EXPECT_NE(err.find(inUse + "; close it first; the save in " + folder.string() + " is unchanged"), std::string::npos)
        << err;
}

TEST_F(SaveSessionTest, ADamagedSaveIsRestoredFromTheQuitBackupAndThePlayerTold) {
    const fs::path folder = root / "game";
    GameSession session(Options(folder));
    std::vector<std::string> notices;
    // Registered before Start, so that a notice given during the first start would be collected
    // too.
    session.OnNotice([&](const std::string& notice) { notices.push_back(notice); });
    session.Start();
    AutomationRunner runner(session);
    PlayAndQuit(runner);
    ASSERT_TRUE(runner.Execute("restart").value("ok", false));
    // Loaded from the quit save, whose backup is expected to give the same state again after the
    // damage.
    const nlohmann::json before = StartedState(runner);
    ASSERT_TRUE(runner.Execute("kill").value("ok", false));
    ASSERT_TRUE(notices.empty());

    // Opening for both reading and writing keeps the existing contents; opening for output alone
    // would empty the file.
    std::fstream damage(folder / "scores.sqlite", std::ios::in | std::ios::out | std::ios::binary);
    // The first 4096 bytes, with the SQLite header in them, stay as they were. The 16384 bytes
    // after them are overwritten, so the file still looks like a database from its beginning.
    damage.seekp(4096);
    damage << std::string(4096 * 4, '\xff');
    // Closing writes the buffered bytes out before the restart reads the file.
    damage.close();
    ASSERT_TRUE(runner.Execute("restart").value("ok", false));
    nlohmann::json after = StartedState(runner);
    // The game says so in its alert panel too.
    EXPECT_EQ(after["panels"], nlohmann::json::array({"PanelAlert"}));
    const std::string shown = runner.Execute("text Playfield/UiCanvas/PanelAlert/Window/LblText").value("text", "");
    EXPECT_NE(shown.find("was restored"), std::string::npos) << shown;
    after["panels"] = before["panels"];
    // Both starts happen in this one process, so the boost end is compared too, without Clockless.
    EXPECT_EQ(after, before);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("The save was damaged"), std::string::npos) << notices[0];
    EXPECT_NE(notices[0].find("was restored"), std::string::npos) << notices[0];
}

// A long wait runs in one grouped write; the hourly backup is written all the same, and
// one that cannot be written is told once, failing the command that ran meanwhile.
TEST_F(SaveSessionTest, HourlyBackupsAreWrittenDuringALongWaitAndAFailureIsToldOnce) {
    const fs::path backups = root / "data" / "backups";
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "writable" : "a file in place of the backup folder");
        fs::remove_all(root / "data");
        fs::create_directories(root / "data");
        // A plain file under the folder's name keeps the folder from being created, so that
        // writing a backup fails.
        if (!writable) std::ofstream(backups) << "not a folder";
        // A floor, the elevator and the cart working alone: the wait writes all the time,
        // and no hour's save is the one before.
        AutomatedFloors shaft(Options(root / "data"));
        shaft.PlayTheStart();
        AutomationRunner runner(shaft.Session());
        // 7300 seconds pass the hour marks at 3600 and 7200, and the next wait brings the total to
        // 10900, past 10800: three backups in all.
        const nlohmann::json hours = runner.Execute("wait 7300");
        const nlohmann::json more = runner.Execute("wait 3600");
        if (writable) {
            EXPECT_TRUE(hours.value("ok", false)) << hours.dump();
            std::size_t files = 0;
            // Adds 1 for a plain file and 0 for anything else.
            for (const auto& entry : fs::directory_iterator(backups)) files += entry.is_regular_file();
            EXPECT_EQ(files, 3u) << "one an hour, three hours";
        } else {
            EXPECT_NE(hours.value("error", "").find("The backup could not be written in " + backups.string()),
                      std::string::npos)
                << hours.dump();
            // This wait passes another hour with the backup folder still blocked, yet it has to
            // succeed because the failure was already reported.
            EXPECT_TRUE(more.value("ok", false)) << "told once: " << more.dump();
        }
        runner.Execute("kill");
    }
}

}  // namespace
