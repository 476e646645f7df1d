#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/automation_runner.h"
#include "app/game_session.h"
#include "core/clicker_calculation.h"

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(DS_SOURCE_DIR) / "tests" / "e2e" / "new_game_to_floor_five.txt";

std::vector<std::string> ScriptLines() {
    std::ifstream in(kScript);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines of the script before the phase whose comment starts with `heading`.
std::vector<std::string> ScriptUntil(const std::string& heading) {
    auto lines = ScriptLines();
    const auto at =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind("# " + heading, 0) == 0; });
    EXPECT_NE(at, lines.end()) << "no phase \"" << heading << "\" in " << kScript;
    lines.erase(at, lines.end());
    return lines;
}

bool IsDigitString(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           (s == "0" || s.front() != '0');
}

class E2eScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dataDir = std::filesystem::path(DS_BINARY_DIR) / "tmp" / "e2e_script" / name;
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }

    // Plays the lines and returns the last answer; every failed command is a test failure.
    nlohmann::json Play(AutomationRunner& runner, const std::vector<std::string>& lines) {
        nlohmann::json last;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            nlohmann::json answer = runner.Execute(lines[i]);
            if (answer.is_null()) continue;
            EXPECT_TRUE(answer.value("ok", false)) << "line " << i + 1 << ": " << lines[i] << " -> " << answer.dump();
            // What the script looks at must be there for a player to see.
            if (answer.contains("visible")) {
                EXPECT_TRUE(answer["visible"].get<bool>())
                    << "line " << i + 1 << ": " << lines[i] << " -> " << answer.dump();
            }
            last = std::move(answer);
        }
        return last;
    }

    // Starts the game again and reads its state one frame later, when the save is read and
    // nothing has moved yet. A start after the tutorial pays the time away at once and shows
    // the amount in the offline panel; the cash without it must be what it was.
    nlohmann::json Restarted(AutomationRunner& runner, const nlohmann::json& before) {
        nlohmann::json after = Play(runner, {"restart", "wait 0.02", "state"});
        const auto& panels = after["panels"];
        if (std::find(panels.begin(), panels.end(), "PanelOffLineEarning") == panels.end()) return after;
        const auto cash = ClickerCalculation::getNewVector(after["cash"].get<std::string>());
        const auto was = ClickerCalculation::getNewVector(before["cash"].get<std::string>());
        EXPECT_FALSE(ClickerCalculation::isSmaller(cash, was))
            << after["cash"] << " after, " << before["cash"] << " before";
        const auto paid = ClickerCalculation::subtraction(cash, was);
        EXPECT_EQ(runner.Execute("text Playfield/UiCanvas/PanelOffLineEarning/Window/LblCoinAmount")["text"],
                  ClickerCalculation::getAbbreviationForValue(paid));
        after["cash"] = before["cash"];
        return after;
    }

    std::filesystem::path dataDir;
};

TEST_F(E2eScriptTest, NewGameReachesTheFifthFloorAfterTheTutorial) {
    const auto lines = ScriptLines();
    ASSERT_FALSE(lines.empty()) << "cannot read " << kScript;
    GameSession session({dataDir, DS_PACKAGED_DIR, 1, true});
    session.Start();
    AutomationRunner runner(session);
    const nlohmann::json state = Play(runner, lines);
    ASSERT_TRUE(state.contains("floors")) << "the script must end with state, not " << state.dump();

    EXPECT_GT(state["tutorialIndex"].get<int>(), 8) << "the tutorial is not over";
    // Floors unlock in catalogue order: the first five hold creatures, the sixth is next.
    const auto& floors = state["floors"];
    ASSERT_GT(floors.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_GE(floors[i]["level"].get<int>(), 1) << floors[i].dump();
        EXPECT_NE(floors[i]["product"].get<int>(), 0) << floors[i].dump();
    }
    EXPECT_EQ(floors[5]["level"].get<int>(), 0) << floors[5].dump();
    for (std::size_t i = 6; i < floors.size(); ++i) EXPECT_EQ(floors[i]["level"].get<int>(), -1) << floors[i].dump();
    // Every creature is a different one.
    std::vector<int> products;
    for (std::size_t i = 0; i < 5; ++i) products.push_back(floors[i]["product"].get<int>());
    std::sort(products.begin(), products.end());
    EXPECT_EQ(std::adjacent_find(products.begin(), products.end()), products.end()) << floors.dump();

    for (const char* key : {"cash", "storage", "cart"})
        EXPECT_TRUE(IsDigitString(state[key].get<std::string>())) << key << ": " << state[key];
    EXPECT_NE(state["cash"], "0");
    // Five unlocks paid 30 gems each; five creatures cost some of them back.
    EXPECT_GT(state["gems"].get<int>(), 0);
    EXPECT_LT(state["gems"].get<int>(), 40 + 5 * 30);
    EXPECT_EQ(runner.Execute("text Playfield/ResourceBar/Gems")["text"], std::to_string(state["gems"].get<int>()));
}

// What a kill's restart must bring back: all of the state but what is on its way (the
// elevator's load and the creatures'), which only the quit save keeps, and the boost end and
// open panels, which follow the clock and the start.
nlohmann::json Kept(const nlohmann::json& state) {
    nlohmann::json kept;
    for (const char* key : {"cash", "gems", "tutorialIndex", "floors", "storage", "cart"}) kept[key] = state.at(key);
    for (auto& floor : kept["floors"]) floor.erase("carried");
    return kept;
}

std::string Sum(const nlohmann::json& a, const nlohmann::json& b) {
    return ClickerCalculation::getStringValueForData(
        ClickerCalculation::addition(ClickerCalculation::getNewVector(a.get<std::string>()),
                                     ClickerCalculation::getNewVector(b.get<std::string>())));
}

// What a quit's restart must bring back: the same, with the elevator's load in the storage
// and each creature's in its box.
nlohmann::json KeptByTheQuit(nlohmann::json state) {
    state["storage"] = Sum(state["storage"], state["elevator"]["load"]);
    for (auto& floor : state["floors"]) floor["box"] = Sum(floor["box"], floor["carried"]);
    return Kept(state);
}

struct Moment {
    const char* name;
    const char* phase;               // the script is played up to this phase
    std::vector<std::string> extra;  // then these
};
void PrintTo(const Moment& moment, std::ostream* os) { *os << moment.name; }

const std::vector<std::string> kLoadToStorage = {"click Playfield/Shaft/Floors/3/Container/DragonHolder/Dragon",
                                                 "wait 11", "click Playfield/Shaft/Elevator/Cabin", "wait 8"};
const std::vector<std::string> kLoadOnTheCart = [] {
    auto lines = kLoadToStorage;
    lines.insert(lines.end(), {"click Playfield/TopCell/Cart", "wait 1.5"});
    return lines;
}();

class KillAndRestartTest : public E2eScriptTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(KillAndRestartTest, KillKeepsTheSaveAndQuitKeepsEverything) {
    GameSession session({dataDir, DS_PACKAGED_DIR, 1, true});
    session.Start();
    AutomationRunner runner(session);
    auto lines = ScriptUntil(GetParam().phase);
    lines.insert(lines.end(), GetParam().extra.begin(), GetParam().extra.end());
    Play(runner, lines);
    const nlohmann::json beforeKill = Play(runner, {"state"});
    ASSERT_TRUE(beforeKill["storage"] != "0" || beforeKill["cart"] != "0") << "nothing to lose at this moment";
    ASSERT_TRUE(runner.Execute("kill")["ok"].get<bool>());
    const nlohmann::json afterKill = Restarted(runner, beforeKill);
    EXPECT_EQ(Kept(afterKill), Kept(beforeKill));

    const nlohmann::json beforeQuit = Play(runner, {"wait 3", "state"});
    ASSERT_TRUE(runner.Execute("quit")["ok"].get<bool>());
    const nlohmann::json afterQuit = Restarted(runner, beforeQuit);
    EXPECT_EQ(Kept(afterQuit), KeptByTheQuit(beforeQuit));
}

INSTANTIATE_TEST_SUITE_P(Moments, KillAndRestartTest,
                         ::testing::Values(
                             // In the tutorial: a load in the storage, then the same load on the cart.
                             Moment{"LoadInStorage", "Tutorial: tap trips", kLoadToStorage},
                             Moment{"LoadOnTheCart", "Tutorial: tap trips", kLoadOnTheCart},
                             // The second floor is mining; storage and boxes fill faster than the cart empties them.
                             Moment{"TappedChainAtWork", "Storage and warehouse to level 3", {}},
                             // Everything runs by itself on five floors; storage, cart and elevator all hold coins.
                             Moment{"AutomatedChainOnFiveFloors", "Five floors", {"wait 10"}}),
                         [](const ::testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

}  // namespace
