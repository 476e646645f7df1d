#include "app/game_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/file_move.h"
#include "app/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

fs::path Root(const std::string& name) {
    const fs::path dir = fs::path(DS_BINARY_DIR) / "tmp" / "game_folders" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Runs the game headless for a second with each XDG folder under `root`.
void RunGame(const fs::path& root, const std::string& arguments) {
    const std::string r = root.string();
    const std::string command =
        "cd " + r + " && printf 'wait 1\\nquit\\n' | XDG_DATA_HOME=" + r + "/data XDG_CONFIG_HOME=" + r +
        "/config XDG_STATE_HOME=" + r + "/state XDG_CACHE_HOME=" + r + "/cache " + std::string(DS_BINARY_DIR) +
        "/dragonshaft headless --packaged-dir " DS_PACKAGED_DIR " " + arguments + " > out 2> err";
    ASSERT_EQ(std::system(command.c_str()), 0) << Read(root / "err") << Read(root / "out");
}

TEST(GameFolders, EachKindOfFileHasItsXdgFolderAndADataDirHoldsThemAll) {
    const GameFolders one = GameFolders::For("/games/one");
    for (const fs::path& folder : {one.data, one.config, one.state, one.cache}) EXPECT_EQ(folder, "/games/one");

    ::setenv("XDG_CACHE_HOME", "/tmp/ds-cache-home", 1);
    const GameFolders xdg = GameFolders::For({});
    EXPECT_EQ(xdg.cache, "/tmp/ds-cache-home/dragonshaft");
    EXPECT_EQ(xdg.data.parent_path().filename(), "share");
    {
        const ScratchFolder scratch("check");
        EXPECT_EQ(scratch.Path().parent_path(), xdg.cache);
    }
    ::setenv("XDG_CACHE_HOME", "/proc/self/status", 1);  // cannot hold a folder
    {
        const ScratchFolder scratch("check");
        EXPECT_EQ(scratch.Path().parent_path(), fs::temp_directory_path());
    }
    ::unsetenv("XDG_CACHE_HOME");
}

// A data folder of the one-folder layout: the save stays, settings.json and the analytics
// move out, one of them from a move a kill interrupted, and the game reads them there.
TEST(GameFolders, TheFilesOfAnEarlierVersionMoveOnceToTheirFolders) {
    const fs::path root = Root("earlier");
    RunGame(root, "--data-dir data/dragonshaft");  // a save, as an earlier version kept it
    const fs::path data = root / "data" / "dragonshaft", config = root / "config" / "dragonshaft",
                   state = root / "state" / "dragonshaft";
    ASSERT_TRUE(fs::exists(data / "analytics.jsonl"));
    ASSERT_FALSE(fs::exists(config));
    ASSERT_FALSE(fs::exists(state));
    const std::string analytics = Read(data / "analytics.jsonl");
    Write(data / "settings.json", "[]");  // read, the game says that it is not an object
    Write(data / "analytics.jsonl.1", "older\n");
    Write(MoveMarker(state / "analytics.jsonl.1"), "");  // killed right after marking

    RunGame(root, "");
    for (const char* moved : {"settings.json", "analytics.jsonl", "analytics.jsonl.1"})
        EXPECT_FALSE(fs::exists(data / moved)) << moved;
    EXPECT_TRUE(fs::exists(data / "scores.sqlite"));
    EXPECT_TRUE(fs::exists(data / "preferences.json"));
    EXPECT_EQ(Read(config / "settings.json"), "[]");
    EXPECT_NE(Read(root / "err").find((config / "settings.json").string() + ": not a JSON object"), std::string::npos)
        << Read(root / "err");
    const std::string now = Read(state / "analytics.jsonl");
    EXPECT_EQ(now.substr(0, analytics.size()), analytics);  // the new events after the old
    EXPECT_GT(now.size(), analytics.size());
    EXPECT_EQ(Read(state / "analytics.jsonl.1"), "older\n");
    EXPECT_FALSE(fs::exists(MoveMarker(state / "analytics.jsonl.1")));
    EXPECT_TRUE(fs::exists(state / "dragonshaft.log"));

    // Started again, nothing moves back or twice.
    RunGame(root, "");
    EXPECT_FALSE(fs::exists(data / "settings.json"));
    EXPECT_EQ(Read(config / "settings.json"), "[]");
    EXPECT_EQ(Read(state / "analytics.jsonl.1"), "older\n");
}

}  // namespace
