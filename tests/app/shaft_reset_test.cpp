// The reset of the shaft as a player takes it: offered once the last floor is unlocked,
// confirmed in its panel, the playfield built anew on a new game's shaft, and the lasting
// multiplier kept across a quit and a restart.
#include "model/shaft_reset.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/automation_runner.h"
#include "automated_floors.h"

namespace {

namespace fs = std::filesystem;

const std::string kButton = "Playfield/ResourceBar/BtnReset";
const std::string kPanel = "Playfield/UiCanvas/PanelReset/Window/";

// A floor counts from level 1 up; 0 is ready to unlock and -1 is locked. Levels 3, 1, 0, -1 give
// 2.
int UnlockedFloors(const nlohmann::json& state) {
    int unlocked = 0;
    for (const auto& floor : state["floors"]) unlocked += floor["level"].get<int>() >= 1 ? 1 : 0;
    return unlocked;
}

TEST(ShaftReset, TakenFromItsPanelStartsANewShaftAndKeepsItsMultiplierAcrossARestart) {
    const fs::path data = fs::path(DS_BINARY_DIR) / "tmp" / "shaft_reset" / "taken";
    fs::remove_all(data);
    AutomatedFloors game(SessionOptions{data, DS_PACKAGED_DIR, 1, true});
    AutomationRunner runner(game.Session());
    const auto visible = [&](const std::string& path) {
        // A command that fails reads as hidden; the ASSERT_TRUE on the button further down shows
        // that the path is right.
        return runner.Execute("visible " + path).value("visible", false);
    };
    // Read before PlayTheStart earns or spends, as the amount a new shaft has to begin with.
    const std::string startingCash = runner.Execute("state")["cash"];
    game.PlayTheStart();
    // Stopping at 29 floors and then at 30 checks both sides of the condition that offers the
    // reset.
    game.GrowTo(29);
    game.Must("wait 1");
    EXPECT_FALSE(visible(kButton)) << "offered before the last floor";
    game.GrowTo(30);
    game.Must("wait 1");
    ASSERT_TRUE(visible(kButton));

    game.Must("click " + kButton);
    game.Must("wait 0.5");
    // Asked before the reset is taken, while the grown shaft that earns the multiplier still
    // stands; the value is then compared with the panel's text and with the state afterwards.
    const double after = shaft_reset::MultiplierAfter();
    ASSERT_GT(after, 1.0);
    const auto text = runner.Execute("text " + kPanel + "LblMultiplier");
    EXPECT_EQ(
        text.value("text", ""), "Income x1.00 now, x" +
                                    [&] {
                                        // The panel shows two decimals, so 2.5 is expected as
                                        // "2.50".
                                        char f[16];
                                        std::snprintf(f, sizeof f, "%.2f", after);
                                        return std::string(f);
                                    }() +
                                    " after the reset")
        << text.dump();
    // Taken with the panel open but before its button is clicked; the gems and the creature must
    // come through the reset unchanged.
    const nlohmann::json before = runner.Execute("state");
    const int gems = before["gems"].get<int>();
    const int creature = before["floors"][0]["product"].get<int>();
    // With no creature, the later check that it stayed would pass on an empty floor.
    ASSERT_NE(creature, 0);
    game.Must("click " + kPanel + "BtnReset");
    game.Must("wait 0.5");

    // Run twice, on the live game and on the reloaded one, with the same expectations; the trace
    // names the pass that failed.
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const nlohmann::json state = runner.Execute("state");
        EXPECT_EQ(UnlockedFloors(state), 0);
        EXPECT_EQ(state["floors"][0]["level"], 0) << "the first floor is ready to unlock";
        EXPECT_EQ(state["floors"][1]["level"], -1);
        EXPECT_EQ(state["floors"][0]["product"], creature) << "the creature stays on its floor";
        EXPECT_EQ(state["stations"]["storage"]["level"], 1);
        EXPECT_EQ(state["stations"]["warehouse"]["level"], 1);
        EXPECT_EQ(state["cash"], startingCash);
        EXPECT_EQ(state["gems"], gems);
        EXPECT_EQ(state["resets"]["taken"], 1);
        // The multiplier is compared with a small tolerance, which also allows for rounding on its
        // way through the save and the JSON.
        EXPECT_NEAR(state["resets"]["multiplier"].get<double>(), after, 0.001);
        EXPECT_FALSE(visible(kButton));
    };
    check("after the reset");
    game.Must("quit");  // the quit save of the new shaft
    game.Must("restart");
    // Gives the restarted game time to bring up its playfield before the button is looked for.
    game.Must("wait 3.5");
    check("after a quit and a restart");
}

}  // namespace
