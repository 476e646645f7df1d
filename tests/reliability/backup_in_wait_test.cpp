// The import of the settings panel replaces the save between two frames of a wait, while
// a mining floor keeps the wait's grouped writes open: the save it replaces is written
// into the backups all the same, by the quit that ends the old game, and kept once.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>

#include "game_process.h"

namespace drill {
namespace {

const std::vector<std::string> kClock{"--clock-start", "1800000000"};

// The game binary with these arguments, its output into `log`; its exit code.
int RunBinary(const std::vector<std::string>& args, const fs::path& log) {
    std::string command = "'";
    command.append(GameBinary().string()).append("'");
    for (const auto& arg : args) command.append(" '").append(arg).append("'");
    command.append(" > '").append(log.string()).append("' 2>&1");
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<fs::path> Backups(const fs::path& data) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(data / "backups")) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

TEST(InGameImport, TheSaveItReplacesIsBackedUpWhileAWaitWrites) {
    const fs::path work = TestFolder("import");
    const fs::path other = work / "other", data = work / "data";
    ASSERT_EQ(RunGame({other, {"wait 3.5", "quit"}, kClock, ""}).exitCode, 0);
    const std::string exported = (data / "dragonshaft-save.dsave").string();
    fs::create_directories(data);
    ASSERT_EQ(RunBinary({"export", exported, "--data-dir", other.string()}, work / "export.log"), 0)
        << ReadFile(work / "export.log");

    // A creature mining all the while, then the import, then the imported game quits.
    const Outcome run = RunGame({data,
                                 {"wait 3.5", "click Playfield/Shaft/Floors/3/UnlockButtons/BtnUnlock", "wait 1",
                                  "click Playfield/Shaft/Floors/3/Container/BtnBuy", "wait 1",
                                  "click Playfield/UiCanvas/PanelDragon/Window/Scroller/Content/Cell0/BtnBuy", "wait 1",
                                  "click Playfield/Shaft/Floors/3/Container/DragonHolder/Dragon", "wait 14",
                                  "click Playfield/ResourceBar/BtnSettings", "wait 0.02",
                                  "click Playfield/UiCanvas/PanelSettings/Window/Save/BtnImport",
                                  "click Playfield/UiCanvas/PanelSettings/Window/Confirm/BtnReplace", "wait 0.02",
                                  "text Playfield/UiCanvas/PanelAlert/Window/LblText", "quit"},
                                 kClock,
                                 ""});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.answers.at(run.answers.size() - 2).find("Imported dragonshaft-save.dsave."), std::string::npos)
        << run.answers.at(run.answers.size() - 2);
    EXPECT_EQ(run.err.find("backup could not be written"), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(data / "dragonshaft.log").find("backup could not be written"), std::string::npos);

    // The old game's quit backup, which the import finds kept, and the imported game's.
    const auto backups = Backups(data);
    ASSERT_EQ(backups.size(), 2u);
    const fs::path restored = work / "restored";
    ASSERT_EQ(RunBinary({"import", backups[0].string(), "--data-dir", restored.string()}, work / "import.log"), 0)
        << ReadFile(work / "import.log");
    EXPECT_EQ(Query(restored / "scores.sqlite", "SELECT COUNT(*) FROM my_product"), "1") << "the replaced save";
}

}  // namespace
}  // namespace drill
