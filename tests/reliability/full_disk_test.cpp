// A start on a nearly full disk (a small tmpfs of its own, in a mount namespace) never
// costs the save: it either starts on it or fails saying the disk is full, with every file
// of the save byte for byte as it was and nothing set aside; a later start with room plays
// the same progress.
#include <gtest/gtest.h>

#include <iostream>
#include <map>

#include "../missing_tool.h"
#include "game_process.h"

namespace drill {
namespace {

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// What a start shows of the progress: the wallets, the floors, the tutorial step.
nlohmann::json Progress(const std::string& stateAnswer) {
    const auto state = nlohmann::json::parse(stateAnswer, nullptr, false);
    if (!state.is_object()) return {{"unreadable", stateAnswer}};
    return {{"cash", state.value("cash", nlohmann::json())},
            {"gems", state.value("gems", nlohmann::json())},
            {"tutorialIndex", state.value("tutorialIndex", nlohmann::json())},
            {"floors", state.value("floors", nlohmann::json())}};
}

// The save's files and their bytes: everything in the folder but the lock, the logs and
// SQLite's index of the write-ahead log (rebuilt at every opening); an empty log is none.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name == "dragonshaft.lock" || name == "dragonshaft.log" ||
            name == "analytics.jsonl" || name.ends_with("-shm") || (name.ends_with("-wal") && entry.file_size() == 0))
            continue;
        files[fs::relative(entry.path(), folder).string()] = ReadFile(entry.path());
    }
    return files;
}

std::string Names(const std::map<std::string, std::string>& files) {
    std::string names;
    for (const auto& [name, bytes] : files) names += name + " ";
    return names;
}

class FullDisk : public ::testing::TestWithParam<int> {};

TEST_P(FullDisk, AStartKeepsTheSaveAndALaterStartWithRoomPlaysIt) {
    DS_REQUIRE_TOOL(std::system("unshare -m sh -c 'mount -t tmpfs tmpfs /mnt' > /dev/null 2>&1") == 0,
                    "no mount namespace here to make a full file system in");
    const int roomKb = GetParam();
    const fs::path work = TestFolder("disk");
    const fs::path saved = work / "saved";
    const Outcome made = RunGame({saved,
                                  {"wait 3.5", "click Playfield/Shaft/Floors/3/UnlockButtons/BtnUnlock", "wait 1",
                                   "click Playfield/Shaft/Floors/3/Container/BtnBuy", "wait 1", "quit"},
                                  {"--clock-start", "1800000000"},
                                  ""});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const Outcome shown = RunGame({saved, {"state"}, {"--clock-start", "1800000000"}, ""});
    ASSERT_EQ(shown.answers.size(), 1u) << shown.err;
    const nlohmann::json progress = Progress(shown.answers[0]);
    const auto before = Files(saved);

    // The disk is filled to the page, then `roomKb` is given back; the first start runs on
    // that, the second once the filling is gone. The folder between the two is copied out.
    const fs::path mount = work / "m", data = mount / "data", between = work / "between";
    fs::create_directories(mount);
    std::string game = Quoted(GameBinary().string()) + " headless --data-dir " + Quoted(data.string()) +
                       " --packaged-dir " + Quoted(DS_PACKAGED_DIR) + " --seed 1 --clock-start 1800000000";
    std::string script = "M=" + Quoted(mount.string()) + "; W=" + Quoted(work.string()) +
                         "; mount -t tmpfs -o size=4m tmpfs $M && cp -a " + Quoted(saved.string()) +
                         " $M/data && (dd if=/dev/zero of=$M/fill bs=1k 2> /dev/null; true) && truncate -s -" +
                         std::to_string(roomKb) + "K $M/fill && echo state | " + game +
                         " > $W/out1 2> $W/err1; echo $? > $W/rc1; cp -a $M/data " + Quoted(between.string()) +
                         " && rm $M/fill && echo state | " + game + " > $W/out2 2> $W/err2; echo $? > $W/rc2";
    std::string quoted;
    for (char c : script) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    ASSERT_EQ(std::system(("unshare -m sh -c '" + quoted + "'").c_str()), 0) << ReadFile(work / "err1");

    const std::string err = ReadFile(work / "err1");
    const int exitCode = std::stoi(ReadFile(work / "rc1"));
    if (exitCode == 0) {
        // Room enough for a start: it plays the save.
        EXPECT_EQ(Progress(ReadFile(work / "out1")), progress) << err;
        std::cout << "[ disk     ] " << roomKb << " KB of room: started on the save\n";
    } else {
        EXPECT_EQ(exitCode, 3) << err;
        EXPECT_NE(err.find("no space left on device in " + data.string()), std::string::npos) << err;
        EXPECT_NE(err.find("; the save is unchanged"), std::string::npos) << err;
        EXPECT_EQ(ReadFile(work / "out1"), "") << "no game, no answers";
        const auto after = Files(between);
        EXPECT_TRUE(after == before) << "the save changed: " << Names(before) << "became " << Names(after);
        std::cout << "[ disk     ] " << roomKb << " KB of room: refused, the save unchanged\n";
    }
    EXPECT_EQ(std::stoi(ReadFile(work / "rc2")), 0) << ReadFile(work / "err2");
    EXPECT_EQ(Progress(ReadFile(work / "out2")), progress) << ReadFile(work / "err2");
}

INSTANTIATE_TEST_SUITE_P(RoomLeft, FullDisk, ::testing::Values(4, 8, 12, 16, 20, 24, 28, 32),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "KB"; });

}  // namespace
}  // namespace drill
