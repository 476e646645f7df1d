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

namespace {

namespace fs = std::filesystem;

class SaveSessionTest : public ::testing::Test {
  protected:
    fs::path root = fs::path(DS_BINARY_DIR) / "tmp" / "save_session" /
                    ::testing::UnitTest::GetInstance()->current_test_info()->name();
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root);
    }
    SessionOptions Options(const fs::path& folder) const { return {folder, DS_PACKAGED_DIR, 5, true}; }

    static void Play(AutomationRunner& runner, std::initializer_list<const char*> lines) {
        for (const char* line : lines) ASSERT_TRUE(runner.Execute(line).value("ok", false)) << line;
    }
    // The tutorial's first floor unlocked and working, then the quit save.
    static void PlayAndQuit(AutomationRunner& runner) {
        Play(runner, {"wait 3.5", "click Playfield/Shaft/Floors/3/UnlockButtons/BtnUnlock", "wait 1",
                      "click Playfield/Shaft/Floors/3/Container/BtnBuy", "wait 1",
                      "click Playfield/UiCanvas/PanelDragon/Window/Scroller/Content/Cell0/BtnBuy", "wait 1",
                      "click Playfield/Shaft/Floors/3/Container/DragonHolder/Dragon", "wait 14", "quit"});
    }
    // A game played in `folder` and started again: its state then, and `then` played after.
    nlohmann::json PlayedAndRestarted(const fs::path& folder, std::initializer_list<const char*> then = {}) {
        GameSession session(Options(folder));
        session.Start();
        AutomationRunner runner(session);
        PlayAndQuit(runner);
        EXPECT_TRUE(runner.Execute("restart").value("ok", false));
        nlohmann::json state = StartedState(runner);
        Play(runner, then);
        return state;
    }
    // With no boost booked the boost end reads the device clock, which each process starts
    // at its own moment.
    static nlohmann::json Clockless(nlohmann::json state) {
        state.erase("boostEnd");
        return state;
    }
    // The state one frame after a start, when the save is read and nothing has moved yet.
    static nlohmann::json StartedState(AutomationRunner& runner) {
        EXPECT_TRUE(runner.Execute("wait 0.02").value("ok", false));
        return runner.Execute("state");
    }
    static int Run(std::vector<std::string> args, std::string& out, std::string& err) {
        args.insert(args.begin(), "dragonshaft");
        std::vector<const char*> argv;
        for (auto& a : args) argv.push_back(a.c_str());
        std::ostringstream o, e;
        const auto parsed = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), o, e);
        const int code = parsed.commandLine ? RunCommand(*parsed.commandLine, o, e) : parsed.exitCode;
        out = o.str();
        err = e.str();
        return code;
    }
};

TEST_F(SaveSessionTest, AnExportImportedIntoANewDataFolderGivesTheSameState) {
    const fs::path played = root / "played", moved = root / "moved", file = root / "save.dsave";
    const nlohmann::json before = PlayedAndRestarted(played);
    ASSERT_NE(before["floors"][0]["product"], 0) << before.dump();
    std::string out, err;
    ASSERT_EQ(Run({"export", file.string(), "--data-dir", played.string()}, out, err), 0) << err;
    ASSERT_EQ(Run({"import", file.string(), "--data-dir", moved.string()}, out, err), 0) << err;
    EXPECT_NE(out.find("imported " + file.string()), std::string::npos) << out;

    GameSession session(Options(moved));
    session.Start();
    AutomationRunner runner(session);
    EXPECT_EQ(Clockless(StartedState(runner)), Clockless(before));
}

TEST_F(SaveSessionTest, TheSettingsPanelExportsAndImportsWhileTheGameRuns) {
    const fs::path played = root / "played", other = root / "other";
    const char* const open = "click Playfield/ResourceBar/BtnSettings";
    nlohmann::json before = PlayedAndRestarted(
        played, {"wait 3.5", open, "wait 0.02", "click Playfield/UiCanvas/PanelSettings/Window/Save/BtnExport"});
    fs::create_directories(other);
    fs::copy_file(played / "dragonshaft-save.dsave", other / "dragonshaft-save.dsave");

    GameSession session(Options(other));
    session.Start();
    AutomationRunner runner(session);
    Play(runner, {"wait 3.5", open, "wait 0.02", "click Playfield/UiCanvas/PanelSettings/Window/Save/BtnImport"});
    nlohmann::json after = StartedState(runner);
    const std::string notice = runner.Execute("text Playfield/UiCanvas/PanelAlert/Window/LblText").value("text", "");
    EXPECT_NE(notice.find("Imported dragonshaft-save.dsave."), std::string::npos) << notice;
    EXPECT_NE(notice.find("The save it replaced is kept as backup-"), std::string::npos) << notice;
    EXPECT_EQ(after["panels"], nlohmann::json::array({"PanelAlert"}));
    after["panels"] = before["panels"];
    EXPECT_EQ(Clockless(after), Clockless(before));
}

TEST_F(SaveSessionTest, AForeignFileIsRefusedOnTheCommandLineWithTheSaveUnchanged) {
    const fs::path folder = root / "game";
    {
        GameSession session(Options(folder));
        session.Start();
        AutomationRunner runner(session);
        PlayAndQuit(runner);
    }
    std::ifstream in(folder / "scores.sqlite", std::ios::binary);
    const std::string progress{std::istreambuf_iterator<char>(in), {}};
    std::string out, err;
    EXPECT_EQ(Run({"import", (folder / "scores.sqlite").string(), "--data-dir", folder.string()}, out, err), 1);
    EXPECT_NE(err.find("not a Dragonshaft save; the save in " + folder.string() + " is unchanged"), std::string::npos)
        << err;
    std::ifstream again(folder / "scores.sqlite", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), progress);
}

TEST_F(SaveSessionTest, AFolderAGameIsPlayingIsRefusedToAnotherGameAndToExportAndImport) {
    const fs::path folder = root / "game", file = root / "game.dsave";
    auto playing = std::make_unique<GameSession>(Options(folder));
    playing->Start();
    const std::string inUse = "another Dragonshaft is using the data folder " + folder.string();

    GameSession second(Options(folder));
    try {
        second.Start();
        ADD_FAILURE() << "a second game started on the folder";
    } catch (const StartFailure& e) {
        EXPECT_NE(std::string(e.what()).find(inUse), std::string::npos) << e.what();
    }
    EXPECT_FALSE(second.Running());
    std::string out, err;
    EXPECT_EQ(Run({"export", file.string(), "--data-dir", folder.string()}, out, err), 1);
    EXPECT_NE(err.find(inUse), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(file));

    // Once the game has quit, the folder is free again.
    AutomationRunner runner(*playing);
    Play(runner, {"wait 1", "quit"});
    playing.reset();
    ASSERT_EQ(Run({"export", file.string(), "--data-dir", folder.string()}, out, err), 0) << err;
    second.Start();
    EXPECT_EQ(Run({"import", file.string(), "--data-dir", folder.string()}, out, err), 1);
    EXPECT_NE(err.find(inUse + "; close it first; the save in " + folder.string() + " is unchanged"), std::string::npos)
        << err;
}

TEST_F(SaveSessionTest, ADamagedSaveIsRestoredFromTheQuitBackupAndThePlayerTold) {
    const fs::path folder = root / "game";
    GameSession session(Options(folder));
    std::vector<std::string> notices;
    session.OnNotice([&](const std::string& notice) { notices.push_back(notice); });
    session.Start();
    AutomationRunner runner(session);
    PlayAndQuit(runner);
    ASSERT_TRUE(runner.Execute("restart").value("ok", false));
    const nlohmann::json before = StartedState(runner);
    ASSERT_TRUE(runner.Execute("kill").value("ok", false));
    ASSERT_TRUE(notices.empty());

    std::fstream damage(folder / "scores.sqlite", std::ios::in | std::ios::out | std::ios::binary);
    damage.seekp(4096);
    damage << std::string(4096 * 4, '\xff');
    damage.close();
    ASSERT_TRUE(runner.Execute("restart").value("ok", false));
    nlohmann::json after = StartedState(runner);
    // The game says so in its alert panel too.
    EXPECT_EQ(after["panels"], nlohmann::json::array({"PanelAlert"}));
    const std::string shown = runner.Execute("text Playfield/UiCanvas/PanelAlert/Window/LblText").value("text", "");
    EXPECT_NE(shown.find("was restored"), std::string::npos) << shown;
    after["panels"] = before["panels"];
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
        if (!writable) std::ofstream(backups) << "not a folder";
        GameSession session(Options(root / "data"));
        session.Start();
        AutomationRunner runner(session);
        // A floor mining all the while: the wait writes all the time.
        Play(runner, {"wait 3.5", "click Playfield/Shaft/Floors/3/UnlockButtons/BtnUnlock", "wait 1",
                      "click Playfield/Shaft/Floors/3/Container/BtnBuy", "wait 1",
                      "click Playfield/UiCanvas/PanelDragon/Window/Scroller/Content/Cell0/BtnBuy", "wait 1",
                      "click Playfield/Shaft/Floors/3/Container/DragonHolder/Dragon", "wait 14"});
        const nlohmann::json hours = runner.Execute("wait 7300");
        const nlohmann::json more = runner.Execute("wait 3600");
        if (writable) {
            EXPECT_TRUE(hours.value("ok", false)) << hours.dump();
            std::size_t files = 0;
            for (const auto& entry : fs::directory_iterator(backups)) files += entry.is_regular_file();
            EXPECT_EQ(files, 3u) << "one an hour, three hours";
        } else {
            EXPECT_NE(hours.value("error", "").find("The backup could not be written in " + backups.string()),
                      std::string::npos)
                << hours.dump();
            EXPECT_TRUE(more.value("ok", false)) << "told once: " << more.dump();
        }
        runner.Execute("kill");
    }
}

}  // namespace
