// A save written by an earlier build (tests/fixtures/save-1.0: the progress database and
// the preferences after a new game played to the fifth floor and quit) must load in every
// later build with what the player had.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/automation_runner.h"
#include "app/game_session.h"
#include "engine/prefs.h"
#include "screens/panel_off_line_earning.h"

namespace {

namespace fs = std::filesystem;

constexpr long long kQuitStamp = 1798161628;  // "TagOfflineEarning" of the save

struct SavedFloor {
    int item;
    int level;
    int product;
    const char* box;
};

TEST(SaveCompatibility, TheFirstReleasesSaveLoadsWithEverythingThePlayerHad) {
    const fs::path data = fs::path(DS_BINARY_DIR) / "tmp" / "save_compatibility";
    fs::remove_all(data);
    fs::create_directories(data);
    for (const char* file : {"scores.sqlite", "preferences.json"})
        fs::copy_file(fs::path(DS_SOURCE_DIR) / "tests" / "fixtures" / "save-1.0" / file, data / file);

    // Started at the moment of the quit save, so that no offline pay changes the cash.
    GameSession session({data, DS_PACKAGED_DIR, 1, true, kQuitStamp});
    session.Start();
    AutomationRunner runner(session);
    // Half a second: the whole seconds of the clock stay those of the quit save.
    ASSERT_TRUE(runner.Execute("wait 0.5")["ok"].get<bool>());
    const auto state = runner.Execute("state");

    EXPECT_EQ(state["cash"], "6121");
    EXPECT_EQ(state["gems"], 130);
    EXPECT_EQ(state["tutorialIndex"], 9);
    EXPECT_EQ(state["storage"], "320");
    EXPECT_EQ(state["cart"], "281");
    EXPECT_EQ(state["resets"], (nlohmann::json{{"taken", 0}, {"multiplier", 1.0}})) << "a save from before resets";
    const SavedFloor floors[] = {{3001, 5, 2808, "146"}, {3002, 5, 2807, "226"}, {3003, 1, 2806, "0"},
                                 {3004, 1, 2805, "0"},   {3005, 1, 2804, "0"},   {3006, 0, 0, "0"}};
    ASSERT_GE(state["floors"].size(), std::size(floors)) << state.dump();
    for (std::size_t i = 0; i < std::size(floors); ++i) {
        SCOPED_TRACE(floors[i].item);
        const auto& floor = state["floors"][i];
        EXPECT_EQ(floor["item"], floors[i].item);
        EXPECT_EQ(floor["level"], floors[i].level);
        EXPECT_EQ(floor["product"], floors[i].product);
        EXPECT_EQ(floor["box"], floors[i].box);
    }
    EXPECT_EQ(state["floors"][std::size(floors)]["level"], -1) << "the seventh floor is still locked";

    EXPECT_EQ(state["panels"], nlohmann::json::array()) << "no time away, no offline panel";

    // The stamps: the first start, the install time and the ad progress of each floor stay,
    // and time away counts from the quit save.
    EXPECT_EQ(engine::Prefs::GetInt("firstOpenTimeStamp"), 1798161103);
    EXPECT_EQ(engine::Prefs::GetString("InstallDateTime"), "639337583755162160");
    for (int habitat : {3, 4, 5}) EXPECT_EQ(engine::Prefs::GetInt("habitat" + std::to_string(habitat)), habitat);
    ASSERT_TRUE(runner.Execute("clock +3600")["ok"].get<bool>());
    EXPECT_EQ(PanelOffLineEarning::SecondsAway(), 3600);
}

}  // namespace
