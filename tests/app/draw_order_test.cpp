// Buttons and figures a player needs are drawn above the scenery.
#include "played_game.h"

namespace {

using DrawOrderTest = playtest::PlayedGameAfterTheTutorial;

TEST_F(DrawOrderTest, TheJackpotButtonShowsOverTheTopCell) {
    Do("wait 91");
    ASSERT_TRUE(Do("shown Playfield/ResourceBar/BtnWizard")["shown"].get<bool>());
    const auto seen = Visible("Playfield/ResourceBar/BtnWizard");
    EXPECT_TRUE(seen["visible"].get<bool>()) << seen.dump();
    Do("click Playfield/ResourceBar/BtnWizard");
    EXPECT_EQ(Do("state")["panels"], nlohmann::json::array({"PanelJackpot"}));
}

}  // namespace
