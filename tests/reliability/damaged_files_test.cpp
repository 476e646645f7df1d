// The real game started on a data folder with a damaged file in it, or on a folder it
// cannot write: never a crash and never a game on an empty world. Each case ends with the
// message and the exit code the documentation gives (docs/reliability.md), and the damaged
// file is kept: byte for byte where it was, or moved aside under a new name.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>

#include "../missing_tool.h"
#include "game_process.h"

namespace drill {
namespace {

enum class Kept { InPlace, Aside, Replaced, TheEntries };

struct Damage {
    std::string name;
    const char* file;                                 // in the data folder
    std::function<void(const fs::path& file)> spoil;  // makes the file damaged
    int exitCode;                                     // 0: the game starts
    const char* told;                                 // on standard error
    Kept kept;
};

std::string Bytes(const fs::path& file) { return ReadFile(file); }
void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

void Truncate(const fs::path& file) { Write(file, Bytes(file).substr(0, Bytes(file).size() / 2)); }
void HeaderOnly(const fs::path& file) { Write(file, Bytes(file).substr(0, 100)); }
void Empty(const fs::path& file) { Write(file, ""); }
void ZeroPages(const fs::path& file) { Write(file, std::string(Bytes(file).size(), '\0')); }
void Random(const fs::path& file) {
    std::mt19937 random(7);
    std::string bytes(Bytes(file).size(), '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    Write(file, bytes);
}
void DropTable(const fs::path& file) { Query(file, "DROP TABLE idle_my_item"); }

// A save of a little play, quit by the player: the folder every case damages.
fs::path PlayedSave() {
    const fs::path data = TestFolder("save") / "data";
    const Outcome made = RunGame(
        {data, {"wait 3.5", "click Playfield/Shaft/Floors/3/UnlockButtons/BtnUnlock", "wait 1", "quit"}, {}, ""});
    EXPECT_EQ(made.exitCode, 0) << made.err;
    return data;
}

class DamagedFiles : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFiles, StartWithAClearMessageTheDocumentedExitAndTheFileKept) {
    const Damage& damage = GetParam();
    const fs::path data = TestFolder("case") / "data";
    CopyFolder(PlayedSave(), data);
    const fs::path file = data / damage.file;
    damage.spoil(file);
    const std::string spoiled = Bytes(file);

    const Outcome run = RunGame({data, {"state", "quit"}, {}, ""});
    EXPECT_EQ(run.exitCode, damage.exitCode) << run.err;
    EXPECT_NE(run.err.find(damage.told), std::string::npos) << run.err;
    if (damage.exitCode == 0) {
        ASSERT_EQ(run.answers.size(), 2u) << run.err;
        const auto state = nlohmann::json::parse(run.answers[0]);
        EXPECT_FALSE(state["floors"].empty()) << "a game on an empty world";
    } else {
        EXPECT_TRUE(run.answers.empty()) << "no game, no answers";
    }
    switch (damage.kept) {
        case Kept::InPlace: EXPECT_TRUE(Bytes(file) == spoiled) << "the damaged file changed"; break;
        case Kept::Aside: {
            int aside = 0;
            for (const auto& entry : fs::directory_iterator(data)) {
                const std::string name = entry.path().filename().string();
                const bool log = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
                if (name.rfind(std::string(damage.file) + ".damaged-", 0) == 0 && !log) {
                    ++aside;
                    EXPECT_TRUE(Bytes(entry.path()) == spoiled) << entry.path();
                }
            }
            EXPECT_EQ(aside, 1) << "kept aside once";
            break;
        }
        case Kept::Replaced: EXPECT_EQ(IntegrityCheck(file), "ok") << "made again from the package"; break;
        case Kept::TheEntries: {
            // The game writes its other preferences; the ones it could not read stay as they were.
            const auto before = nlohmann::json::parse(spoiled), after = nlohmann::json::parse(Bytes(file));
            for (const char* key : {"tutorialIndex", "DomainId"}) EXPECT_EQ(after[key], before[key]) << key;
            break;
        }
    }
}

// Each way of spoiling a file, on each file it applies to.
std::vector<Damage> AllDamages() {
    struct File {
        const char* name;
        const char* file;
        bool database;
        int exitCode;
        const char* told;
        Kept kept;
    };
    const File files[] = {{"Progress", "scores.sqlite", true, 0, "The save was damaged", Kept::Aside},
                          {"Catalogue", "scores-A.sqlite", true, 0, "The catalogue copy is damaged", Kept::Replaced},
                          {"Preferences", "preferences.json", false, 3, "damaged preference file", Kept::InPlace}};
    struct Spoiler {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        bool forDatabases, forPreferences;
    };
    const Spoiler spoilers[] = {{"Truncated", Truncate, true, true},
                                {"HeaderOnly", HeaderOnly, true, false},
                                {"Random", Random, true, true},
                                {"Empty", Empty, true, true},
                                {"ZeroPages", ZeroPages, true, false},
                                {"TableDropped", DropTable, true, false},
                                {"NotAnObject", [](const fs::path& f) { Write(f, "[1, 2]"); }, false, true}};
    std::vector<Damage> damages;
    for (const File& file : files)
        for (const Spoiler& spoiler : spoilers)
            if (file.database ? spoiler.forDatabases : spoiler.forPreferences)
                damages.push_back({std::string(file.name) + spoiler.name, file.file, spoiler.spoil, file.exitCode,
                                   file.told, file.kept});
    // Sound to SQLite and in every value, but stations the loader cannot build: the storage
    // without its station row (the shaft cannot be built), a floor without level-up figures.
    damages.push_back({"ProgressStorageWithoutItsStation", "scores.sqlite",
                       [](const fs::path& f) { Query(f, "DELETE FROM idle_item WHERE idle_item_id = 1001"); }, 0,
                       "(scores.sqlite: check: table idle_my_item, row idle_my_item_id 1: station 1001 has no row in "
                       "idle_item)",
                       Kept::Aside});
    damages.push_back({"ProgressFloorWithoutLevelUps", "scores.sqlite",
                       [](const fs::path& f) { Query(f, "DELETE FROM idle_item_level_up WHERE idle_item_id = 3001"); },
                       0,
                       "(scores.sqlite: check: table idle_my_item, row idle_my_item_id 3: station 3001 has no level-up "
                       "row in idle_item_level_up)",
                       Kept::Aside});
    damages.push_back({"PreferenceOfTheWrongType", "preferences.json",
                       [](const fs::path& f) {
                           auto prefs = nlohmann::json::parse(Bytes(f));
                           prefs["tutorialIndex"] = {{"float", 9}};
                           prefs["DomainId"] = 1;
                           Write(f, prefs.dump());
                       },
                       0, "preference \"tutorialIndex\" holds a float", Kept::TheEntries});
    return damages;
}

INSTANTIATE_TEST_SUITE_P(EveryCase, DamagedFiles, ::testing::ValuesIn(AllDamages()),
                         [](const ::testing::TestParamInfo<Damage>& info) { return info.param.name; });

// Told to go on, the runner answers every command after a failed start, and quitting or
// restarting a game that never started ends nothing badly.
TEST(FailedStart, ToldToGoOnEveryCommandIsAnsweredAndNothingCrashes) {
    const fs::path data = TestFolder("case") / "data";
    fs::create_directories(data);
    Write(data / "preferences.json", "{\"broken");
    const Outcome run =
        RunGame({data, {"state", "quit", "kill", "restart", "wait 1", "clock +60"}, {"--keep-going"}, ""});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    ASSERT_EQ(run.answers.size(), 6u) << run.err;
    for (std::size_t i = 0; i + 1 < run.answers.size(); ++i)
        EXPECT_FALSE(nlohmann::json::parse(run.answers[i])["ok"].get<bool>()) << run.answers[i];
    EXPECT_NE(run.answers[3].find("damaged preference file"), std::string::npos) << "restart tries again";
    EXPECT_NE(run.err.find("could not start in " + data.string()), std::string::npos) << run.err;
}

// A folder on a file system of its own, read-only or full, in a mount namespace.
struct Unwritable {
    const char* name;
    const char* prepare;  // shell commands run on the mounted folder M before the game
    const char* cause;
};

class UnwritableFolder : public ::testing::TestWithParam<Unwritable> {};

TEST_P(UnwritableFolder, TheStartNamesTheFolderAndTheCauseAndExitsWithThree) {
    DS_REQUIRE_TOOL(std::system("unshare -m sh -c 'mount -t tmpfs tmpfs /mnt' > /dev/null 2>&1") == 0,
                    "no mount namespace here to make a read-only or full file system in");
    const fs::path work = TestFolder("mount");
    const fs::path mount = work / "m";
    fs::create_directories(mount);
    const fs::path data = mount / "data";
    const std::string saved = PlayedSave().string();
    const std::string wrapper = "unshare -m sh -c 'M=" + mount.string() +
                                "; mount -t tmpfs -o size=1m tmpfs $M && cp -a " + saved + " $M/data && " +
                                GetParam().prepare + " && exec \"$0\" \"$@\"'";
    const Outcome run = RunGame({data, {"state", "quit"}, {}, wrapper, work});
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_TRUE(run.answers.empty());
    EXPECT_NE(run.err.find("the data folder " + data.string() + " cannot be written: " + GetParam().cause),
              std::string::npos)
        << run.err;
}

INSTANTIATE_TEST_SUITE_P(EveryCause, UnwritableFolder,
                         ::testing::Values(Unwritable{"ReadOnly", "mount -o remount,ro $M", "Read-only file system"},
                                           Unwritable{"Full", "(dd if=/dev/zero of=$M/fill bs=4k 2> /dev/null; true)",
                                                      "No space left on device"}),
                         [](const ::testing::TestParamInfo<Unwritable>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drill
