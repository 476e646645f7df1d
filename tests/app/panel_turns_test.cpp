// What the game shows by itself waits its turn: one panel never covers another unasked,
// while a panel the player opens from inside another opens above it at once.
#include "played_game.h"
#include "screens/panel_parts/alert.h"
#include "screens/panel_parts/settings.h"
#include "screens/ui_manager.h"

namespace {

using PanelTurns = playtest::PlayedGameAfterTheTutorial;

const std::string kCanvas = "Playfield/UiCanvas/";

TEST_F(PanelTurns, NoticesWaitForTheOpenPanelAndShowOneAtATimeInOrder) {
    const std::string settings = kCanvas + std::string(SettingsParts::Template);
    const std::string alert = kCanvas + std::string(AlertParts::Template);
    Play({"click Playfield/ResourceBar/BtnSettings", "wait 0.5"});
    session->Scene().ui->ShowNotice("Imported a save. The old one is kept.");
    session->Scene().ui->ShowNotice("Second notice");
    Do("wait 2");
    EXPECT_EQ(Do("state")["panels"], nlohmann::json::array({SettingsParts::Template}));

    // From inside the settings, the statistics open above them at once.
    Play({"click " + settings + "/" + std::string(SettingsParts::BtnStatistics.path), "wait 0.5"});
    EXPECT_EQ(Do("state")["panels"], nlohmann::json::array({"PanelSettings", "PanelStatistics"}));
    Play({"key Escape", "wait 0.5", "key Escape", "wait 0.5"});

    EXPECT_EQ(Do("state")["panels"], nlohmann::json::array({AlertParts::Template}));
    EXPECT_EQ(Do("text " + alert + "/" + std::string(AlertParts::LblText.path))["text"],
              "Imported a save.\nThe old one is kept.");
    Play({"key Escape", "wait 0.5"});
    EXPECT_EQ(Do("text " + alert + "/" + std::string(AlertParts::LblText.path))["text"], "Second notice");
    Play({"key Escape", "wait 0.5"});
    EXPECT_EQ(Do("state")["panels"], nlohmann::json::array());
}

}  // namespace
