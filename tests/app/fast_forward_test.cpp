// A headless wait jumps from one due moment to the next; the game must not notice. The
// same seeded game, played for game hours at sixty frames a second and fast-forwarded,
// answers every command alike: cash, floors, storage, cart, elevator, boost end, panels,
// where the moving parts are drawn, and the analytics events.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/automation_runner.h"
#include "app/game_session.h"
#include "automated_floors.h"
#include "core/change_signal.h"
#include "core/play_statistics.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "screens/ui_manager.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> ScriptUntil(const std::string& heading) {
    std::ifstream in(fs::path(DS_SOURCE_DIR) / "tests" / "e2e" / "new_game_to_floor_five.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line) && line.rfind("# " + heading, 0) != 0;) lines.push_back(line);
    return lines;
}

// Every answer of the lines, played on a fresh data folder from a fixed instant.
std::vector<nlohmann::json> Answers(const std::vector<std::string>& lines, bool everyFrame) {
    // A folder per test: CTest runs the tests of this file side by side.
    const fs::path data = fs::path(DS_BINARY_DIR) / "tmp" / "fast_forward" /
                          ::testing::UnitTest::GetInstance()->current_test_info()->name() /
                          (everyFrame ? "every_frame" : "jumps");
    fs::remove_all(data);
    fs::create_directories(data);
    SessionOptions options{data, DS_PACKAGED_DIR, 1, true};
    options.clockStart = 1'800'000'000.0;
    options.everyFrame = everyFrame;
    GameSession session(options);
    session.Start();
    AutomationRunner runner(session);
    std::vector<nlohmann::json> answers;
    for (const std::string& line : lines)
        if (auto answer = runner.Execute(line); !answer.is_null()) answers.push_back(std::move(answer));
    return answers;
}

TEST(FastForward, HoursOfPlayAnswerAsAtSixtyFramesASecond) {
    // The new game to five floors, then a boost, a level-up and hours of play, with waits
    // that end between frames and inputs at those moments.
    auto lines = ScriptUntil("Five floors");
    const char* const later[] = {"wait 10",
                                 "state",
                                 "click Playfield/ResourceBar/AdBoost",
                                 "wait 0.5",
                                 "click Playfield/UiCanvas/PanelAdBoost/Window/BtnBoostNow",
                                 "wait 2.25",
                                 "click Playfield/UiCanvas/PanelAdBoost/Window/BtnCross",
                                 "state",
                                 "wait 1800.3",
                                 "visible Playfield/Shaft/Elevator/Cabin",
                                 "visible Playfield/Shaft/Floors/3/Container/DragonHolder/Dragon",
                                 "click Playfield/Shaft/Floors/5/Container/BtnLevelUp",
                                 "state",
                                 "wait 3600.013",
                                 "click Playfield/Shaft/Floors/6/Container/BtnLevelUp",
                                 "wait 5400",
                                 "visible Playfield/Shaft/Elevator/Cabin",
                                 "visible Playfield/Shaft/Floors/2/Container/DragonHolder/Dragon",
                                 "state",
                                 "events"};
    lines.insert(lines.end(), std::begin(later), std::end(later));

    const auto reference = Answers(lines, true);
    const auto fastForward = Answers(lines, false);
    ASSERT_EQ(fastForward.size(), reference.size());
    int states = 0;
    for (std::size_t i = 0; i < reference.size(); ++i) {
        EXPECT_EQ(fastForward[i], reference[i]) << "answer " << i;
        states += reference[i].contains("floors");
    }
    // The comparison covers what it should: a boost ran, the chain earned, events were sent.
    const auto& last = reference[reference.size() - 2];
    EXPECT_GE(states, 5);
    EXPECT_GT(last["boostEnd"].get<long long>(), 1'800'000'000 + 4000) << "the boost was booked";
    EXPECT_GT(last["cash"].get<std::string>().size(), 5u) << last.dump();
    EXPECT_GT(reference.back()["events"].size(), 10u);
}

}  // namespace

TEST(FastForward, TheFileHoldsWhatAWaitEndedWithEvenAfterAKill) {
    // Floors and stations rewrite their boxes at every step; during a wait only the last
    // write of each reaches the file, which must still be the figure the wait ended with.
    auto lines = ScriptUntil("Five floors");
    for (const char* line : {"wait 3600.5", "state", "kill", "restart", "state"}) lines.emplace_back(line);
    const auto answers = Answers(lines, false);
    ASSERT_GE(answers.size(), 2u);
    const auto& before = answers[answers.size() - 4];
    const auto& after = answers.back();
    ASSERT_TRUE(before.contains("floors")) << before.dump();
    int boxes = 0;
    for (std::size_t i = 0; i < before["floors"].size(); ++i) {
        EXPECT_EQ(after["floors"][i]["box"], before["floors"][i]["box"]) << "floor " << i;
        boxes += before["floors"][i]["box"] != "0";
    }
    EXPECT_GE(boxes, 2) << "too few floors with coins in their box to tell";
    EXPECT_EQ(after["storage"], before["storage"]);
    EXPECT_EQ(after["cart"], before["cart"]);
}

TEST(FastForward, TheFolderAsAWaitLeavesItHoldsItsPreferences) {
    // Back-to-back waits leave the preferences they change to the progress file's grouped
    // commit, not a rewrite of the preference file each; the folder as it stands when a
    // wait has answered, started as a killed process leaves it, has them all.
    const fs::path root = fs::path(DS_BINARY_DIR) / "tmp" / "fast_forward" / "preferences";
    fs::remove_all(root);
    fs::create_directories(root / "played");
    SessionOptions options{root / "played", DS_PACKAGED_DIR, 1, true};
    options.clockStart = 1'800'000'000.0;
    std::map<std::string, std::string> expected;
    {
        GameSession session(options);
        session.Start();
        AutomationRunner runner(session);
        for (const std::string& line : ScriptUntil("Five floors")) runner.Execute(line);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(runner.Execute("wait 40").value("ok", false));
        expected["time played"] = std::to_string(engine::Prefs::GetInt(PlayStatistics::TimePlayedKey));
        expected["cash earned"] = engine::Prefs::GetString(PlayStatistics::CashEarnedKey);
        fs::copy(root / "played", root / "copy", fs::copy_options::recursive);
        session.Kill();
    }
    options.dataDir = root / "copy";
    GameSession copy(options);
    copy.Start();
    EXPECT_EQ(std::to_string(engine::Prefs::GetInt(PlayStatistics::TimePlayedKey)), expected["time played"]);
    EXPECT_EQ(engine::Prefs::GetString(PlayStatistics::CashEarnedKey), expected["cash earned"]);
    EXPECT_GT(std::stoi(expected["time played"]), 100);
    EXPECT_NE(expected["cash earned"], "0");
}

TEST(FastForward, AWaitTellsTheScreensWhatChangedOnceAtItsEnd) {
    // Deliveries during a wait change the cash many times; the bar and the level-up arrows
    // are brought up to date once, when it is over, and then show its last figures.
    const fs::path data = fs::path(DS_BINARY_DIR) / "tmp" / "fast_forward" / "screens";
    fs::remove_all(data);
    SessionOptions options{data, DS_PACKAGED_DIR, 1, true};
    options.clockStart = 1'800'000'000.0;
    GameSession session(options);
    session.Start();
    AutomationRunner runner(session);
    for (const std::string& line : ScriptUntil("Five floors")) runner.Execute(line);
    int told = 0;
    const int subscription = ChangeSignal::Subscribe({Change::wallet}, [&](Changes) { ++told; });
    const auto before = runner.Execute("state")["cash"];
    ASSERT_TRUE(runner.Execute("wait 600").value("ok", false));
    ChangeSignal::Unsubscribe(subscription);
    const auto state = runner.Execute("state");
    EXPECT_NE(state["cash"], before) << "the wait delivered nothing";
    EXPECT_EQ(told, 1);
    ASSERT_FALSE(runner.Execute("text Playfield/ResourceBar/Cash")["text"].is_null());
    const std::string shown = runner.Execute("text Playfield/ResourceBar/Cash")["text"];
    if (auto* ui = UIManager::SharedManager()) ui->UpdateResourceText();
    EXPECT_EQ(runner.Execute("text Playfield/ResourceBar/Cash")["text"], shown);
}

TEST(FastForward, ADayInOneWaitEndsAsADayOfMinuteWaits) {
    // Each wait ends with its grouped commit, the preferences it leaves and the screens
    // told; none of that may change what the game does next.
    auto day = ScriptUntil("Five floors");
    auto minutes = day;
    day.emplace_back("wait 86400");
    for (int i = 0; i < 1440; ++i) minutes.emplace_back("wait 60");
    for (auto* lines : {&day, &minutes}) {
        lines->emplace_back("state");
        lines->emplace_back("events");
    }
    const auto once = Answers(day, false);
    const auto often = Answers(minutes, false);
    ASSERT_GE(once.size(), 2u);
    ASSERT_GE(often.size(), 2u);
    EXPECT_EQ(once[once.size() - 2], often[often.size() - 2]);
    EXPECT_EQ(once.back(), often.back());
    EXPECT_GT(once[once.size() - 2]["cash"].get<std::string>().size(), 6u) << "a day of play earned too little to tell";
}

namespace {

// A shaft of automated floors, played on from the same save one way and the other.
class AutomatedShaft : public ::testing::TestWithParam<int> {
  protected:
    static constexpr double kStart = 1'800'000'000.0;
    // Of its own per suite: the reset's suite plays the same floor count beside this one.
    fs::path Folder(const std::string& name) const {
        const std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        std::string folder = suite + "_" + std::to_string(GetParam());
        std::replace(folder.begin(), folder.end(), '/', '_');
        return fs::path(DS_BINARY_DIR) / "tmp" / "fast_forward" / folder / name;
    }
    SessionOptions Options(const fs::path& data, bool everyFrame) const {
        SessionOptions options{data, DS_PACKAGED_DIR, 1, true};
        options.clockStart = kStart;
        options.everyFrame = everyFrame;
        return options;
    }
    void SetUp() override {
        fs::remove_all(Folder(""));
        AutomatedFloors game(Options(Folder("save"), false));
        game.PlayTheStart();
        game.GrowTo(GetParam());
        game.Must("quit");
    }
    // The answers of the lines and the names in the backup folder after them.
    std::pair<std::vector<nlohmann::json>, std::vector<std::string>> Play(const std::vector<std::string>& lines,
                                                                          bool everyFrame) const {
        const fs::path data = Folder(everyFrame ? "every_frame" : "jumps");
        fs::copy(Folder("save"), data, fs::copy_options::recursive);
        std::vector<nlohmann::json> answers;
        {
            GameSession session(Options(data, everyFrame));
            session.Start();
            AutomationRunner runner(session);
            for (const std::string& line : lines)
                if (auto answer = runner.Execute(line); !answer.is_null()) answers.push_back(std::move(answer));
            // Where the outcomes' random stream stands: what only shows draws elsewhere.
            answers.emplace_back(engine::Random::Shared().Range(0, 1'000'000'000));
            session.Quit();
        }
        std::vector<std::string> backups;
        for (const auto& entry : fs::directory_iterator(data / "backups")) backups.push_back(entry.path().filename());
        std::sort(backups.begin(), backups.end());
        return {answers, backups};
    }
    // Played every frame and in jumps: the same answers and backups; the every-frame ones.
    std::pair<std::vector<nlohmann::json>, std::vector<std::string>> PlayedAlike(
        const std::vector<std::string>& lines) const {
        auto reference = Play(lines, true);
        const auto jumped = Play(lines, false);
        EXPECT_EQ(jumped.second, reference.second);
        [&] {
            ASSERT_EQ(jumped.first.size(), reference.first.size());
            for (std::size_t i = 0; i < reference.first.size(); ++i)
                EXPECT_EQ(jumped.first[i], reference.first[i]) << "answer " << i;
        }();
        return reference;
    }
};

TEST_P(AutomatedShaft, PlaysOnAsAtSixtyFramesASecondThroughAnHourlyBackup) {
    // Waits ending between frames and mid-trip, one of them across the hour of play at
    // which a backup is written; then where the moving parts are drawn and what was sent.
    const std::vector<std::string> lines = {"wait 4",
                                            "state",
                                            "wait 1234.567",
                                            "state",
                                            "visible Playfield/Shaft/Elevator/Cabin",
                                            "visible Playfield/TopCell/Cart",
                                            "wait 2400.25",
                                            "state",
                                            "visible Playfield/Shaft/Elevator/Cabin",
                                            "visible Playfield/Shaft/Floors/1/Container/DragonHolder/Dragon",
                                            "events"};
    const auto [reference, referenceBackups] = PlayedAlike(lines);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GT(referenceBackups.size(),
              static_cast<std::size_t>(std::distance(fs::directory_iterator(Folder("save") / "backups"), {})))
        << "no backup was written during the waits";
    // The comparison covers what it should: every floor works, the chain earned.
    const auto& last = reference[reference.size() - 5];
    ASSERT_TRUE(last.contains("floors")) << last.dump();
    int working = 0;
    for (const auto& floor : last["floors"]) working += floor["level"].get<int>() > 0 && floor["product"] != 0;
    EXPECT_EQ(working, GetParam());
    EXPECT_NE(last["cash"], reference[1]["cash"]);
}

INSTANTIATE_TEST_SUITE_P(Floors, AutomatedShaft, ::testing::Values(1, 25, 30),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

using ShaftReset = AutomatedShaft;

TEST_P(ShaftReset, TheNewShaftPlaysOnAsAtSixtyFramesASecond) {
    // The reset rebuilds the scene between two frames of play; the shaft it starts then
    // works on through a long wait.
    const std::vector<std::string> lines = {"wait 61.5",
                                            "click Playfield/ResourceBar/BtnReset",
                                            "wait 0.5",
                                            "click Playfield/UiCanvas/PanelReset/Window/BtnReset",
                                            "wait 4",  // past the loading screen
                                            "state",
                                            "click Playfield/Shaft/Floors/3/UnlockButtons/BtnUnlock",
                                            "wait 1",
                                            "click Playfield/Shaft/Floors/3/Container/DragonHolder/Dragon",
                                            "wait 1800.3",
                                            "state",
                                            "visible Playfield/Shaft/Floors/3/Container/DragonHolder/Dragon",
                                            "events"};
    const auto [reference, referenceBackups] = PlayedAlike(lines);
    ASSERT_FALSE(HasFatalFailure());
    // The comparison covers what it should: the reset was taken and the new floor mined.
    const auto& reset = reference[5];
    ASSERT_TRUE(reset.contains("resets")) << reset.dump();
    EXPECT_EQ(reset["resets"]["taken"], 1);
    const auto& later = reference[10];
    ASSERT_TRUE(later.contains("floors")) << later.dump();
    EXPECT_EQ(later["floors"][0]["level"], 1) << reference[6].dump();
    EXPECT_TRUE(reference[8].value("ok", false)) << reference[8].dump();
    EXPECT_NE(later["floors"][0]["box"], reset["floors"][0]["box"]) << later.dump();
}

INSTANTIATE_TEST_SUITE_P(LastFloor, ShaftReset, ::testing::Values(30),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
