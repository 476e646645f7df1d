// The game binary, headless with the offscreen driver, played to a working creature
// through the automation commands; its screenshot must show the playfield.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "frame_image.h"

namespace {

namespace fs = std::filesystem;

// A status of -1 remains when the process could not be started.
struct ScriptRun {
    std::string answers;
    int status = -1;
};

ScriptRun RunScript(const fs::path& dataDir, const std::string& script) {
    const fs::path file = dataDir / "script.txt";
    // The temporary stream is closed at the end of this statement, so the script is completely on
    // disk before the game opens it.
    std::ofstream(file) << script;
    // Quotes keep paths with spaces in one argument. Errors go to /dev/null, so the answers hold
    // standard output alone.
    const std::string command = std::string(DS_BINARY_DIR) + "/dragonshaft headless --seed 3 --data-dir '" +
                                dataDir.string() + "' --script '" + file.string() + "' 2>/dev/null";
    ScriptRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        // A line longer than the buffer arrives in pieces, which the appending joins again.
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe)) run.answers += buffer;
        // pclose waits for the game to exit and returns its wait status, which is 0 only for a
        // normal exit with code 0.
        run.status = pclose(pipe);
    }
    return run;
}

TEST(PlayfieldScreenshot, AWorkingCreaturesFrameShowsBarTopCellAndFirstFloor) {
    const fs::path dir =
        fs::temp_directory_path() / ("ds_shot_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Clears what an earlier run with the same seed left here, so that no old data or picture is
    // taken for this run's.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path shot = dir / "frame.png";
    const std::string floor = "Playfield/Shaft/Floors/3/";
    // The commands unlock floor 3, buy from its container and the panel's first cell, then click
    // the creature, with waits in between for game time to pass. The screenshot comes before quit
    // because the picture is read after the process has ended.
    const ScriptRun run = RunScript(dir,
                                    "wait 4\n"
                                    "click " +
                                        floor +
                                        "UnlockButtons/BtnUnlock\n"
                                        "click " +
                                        floor +
                                        "Container/BtnBuy\n"
                                        "wait 0.5\n"
                                        "click Playfield/UiCanvas/PanelDragon/Window/Scroller/Content/Cell0/BtnBuy\n"
                                        "wait 1\n"
                                        "click " +
                                        floor +
                                        "Container/DragonHolder/Dragon\n"
                                        "wait 2\n"
                                        "screenshot " +
                                        shot.string() +
                                        "\n"
                                        "quit\n");
    const std::string& answers = run.answers;
    EXPECT_EQ(run.status, 0) << "the game ends cleanly";
    // A refused command shows up in the answers even when the game exits with 0, so both are
    // checked.
    EXPECT_EQ(answers.find("\"ok\":false"), std::string::npos) << answers;

    const frametest::Surface frame = frametest::LoadPng(shot);
    // The lines below dereference the frame, so a missing or unreadable picture has to end the
    // test here.
    ASSERT_TRUE(frame) << answers;
    EXPECT_EQ(frame->w, 1080);
    EXPECT_EQ(frame->h, 1920);
    // Rows from the top of the reference layout: the resource bar, the top cell, the
    // first floor below it.
    const struct {
        const char* what;
        SDL_Rect region;
    } regions[] = {
        {"resource bar", {0, 0, 1080, 160}}, {"top cell", {0, 160, 1080, 300}}, {"first floor", {0, 460, 1080, 220}}};
    // An area left blank gives one colour, so more than 20 means something was drawn there. The
    // bands adjoin: 0 to 160, 160 to 460 and 460 to 680.
    for (const auto& r : regions) EXPECT_GT(frametest::DistinctColours(frame.get(), r.region), 20) << r.what;
    fs::remove_all(dir);
}

}  // namespace
