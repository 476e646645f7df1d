// The tutorial played from its first step to its end by clicking what a new player would.
#include "chain/floor_parts.h"
#include "panel_game.h"

namespace panelstest {
namespace {

// Plays the tutorial as one long run and checks the saved step number, from 1 to 9, together with
// the arrows on screen. Each step builds on the state the previous one left, so the clicks and
// waits cannot be reordered. Up to step 6 exactly one arrow may be shown, and it has to disappear
// while the creature, the elevator or the cart is at work. The run ends with a relaunch that must
// find the tutorial still finished.
class Tutorial : public PanelGame {
  protected:
    int Index() { return Hub().tutorialIndex; }
    // Every pointer arrow of the playfield that is shown, by path.
    std::vector<std::string> ShownArrows() {
        std::vector<std::string> shown;
        Collect(*scene.root, shown);
        return shown;
    }
    void Collect(const engine::Node& node, std::vector<std::string>& out) {
        // The walk stops at an inactive node, so an arrow is listed only when all its ancestors
        // below the root are active too. The templates are skipped because their arrows are not
        // part of the playfield.
        if (!node.ActiveSelf() || &node == scene.templates) return;
        if (node.Name() == "Arrow" || node.Name() == "DragonArrow") out.push_back(node.Path());
        for (const auto& child : node.Children()) Collect(*child, out);
    }
    // Comparing with a list of one also fails when a second arrow is shown, which a check of the
    // expected arrow alone would miss.
    std::vector<std::string> Only(const std::string& path) { return {path}; }
    // The floor's buy button, then the first row of the creature shop it opens.
    void Buy(std::size_t floor) {
        ASSERT_TRUE(Click(FloorPath(floor, floor_parts::BtnBuy)));
        Advance(0.1);
        ASSERT_TRUE(Click("Playfield/UiCanvas/PanelDragon/Window/Scroller/Content/Cell0/BtnBuy"));
        EXPECT_TRUE(Floor(floor).HasDragon());
    }
};

TEST_F(Tutorial, FromTheFirstUnlockToTheSecondFloorsCreature) {
    Launch();
    ASSERT_EQ(Index(), 1);
    EXPECT_EQ(ShownArrows(), Only(FloorPath(0, floor_parts::UnlockArrow)));
    EXPECT_FALSE(Shown(FloorPath(1, floor_parts::BtnUnlock)));

    ASSERT_TRUE(Click(FloorPath(0, floor_parts::BtnUnlock)));
    ASSERT_EQ(Index(), 2);
    EXPECT_EQ(ShownArrows(), Only(FloorPath(0, floor_parts::BuyArrow)));
    EXPECT_FALSE(Shown(FloorPath(1, floor_parts::BtnUnlock))) << "only the first floor offers unlocking";

    Buy(0);
    ASSERT_EQ(Index(), 3);
    EXPECT_EQ(ShownArrows(), Only(FloorPath(0, floor_parts::DragonArrow)));
    ASSERT_TRUE(Click(FloorPath(0, "Container/DragonHolder/Dragon")));
    EXPECT_TRUE(ShownArrows().empty());
    Advance(5.3);  // the coins are in the box
    ASSERT_EQ(Index(), 4);
    EXPECT_EQ(ShownArrows(), Only("Playfield/Shaft/Elevator/Cabin/Arrow"));

    ASSERT_TRUE(Click("Playfield/Shaft/Elevator/Cabin"));
    EXPECT_TRUE(ShownArrows().empty());
    Advance(4.1);  // one floor: down, load, up, unload
    ASSERT_EQ(Index(), 5);
    EXPECT_EQ(ShownArrows(), Only("Playfield/TopCell/Arrow"));

    ASSERT_TRUE(Click("Playfield/TopCell/Cart"));
    EXPECT_TRUE(ShownArrows().empty());
    Advance(4.1);
    ASSERT_EQ(Index(), 6);
    // From here on every station that waits for a tap is pointed at, beside the step's own arrow.
    const std::vector<std::string> waiting = {FloorPath(0, floor_parts::LevelUpArrow),
                                              FloorPath(0, floor_parts::DragonArrow),
                                              "Playfield/Shaft/Elevator/Cabin/Arrow", "Playfield/TopCell/Arrow"};
    EXPECT_EQ(ShownArrows(), waiting);

    for (int level = 2; level <= 4; ++level) {
        ASSERT_TRUE(Click(FloorPath(0, floor_parts::BtnLevelUp)));
        EXPECT_EQ(Index(), 6) << "a level-up to " << level;
    }
    ASSERT_TRUE(Click(FloorPath(0, floor_parts::BtnLevelUp)));
    ASSERT_EQ(Index(), 7);
    EXPECT_TRUE(Shown(FloorPath(1, floor_parts::BtnUnlock)));
    EXPECT_TRUE(Shown(FloorPath(1, floor_parts::UnlockArrow)));
    // An unlock the cash cannot pay is not pointed at, and a tap on it says what is lacking
    // on the floor: no alert covers the elevator and cart that would earn it.
    const std::string cash = Cash();
    SetCash("1");
    EXPECT_FALSE(Shown(FloorPath(1, floor_parts::UnlockArrow)));
    ASSERT_TRUE(Click(FloorPath(1, floor_parts::BtnUnlock)));
    EXPECT_EQ(OpenPanel(Panel::PanelAlert), nullptr);
    EXPECT_TRUE(Shown(FloorPath(1, floor_parts::UnlockShort)));
    ASSERT_EQ(Index(), 7);
    SetCash(cash);
    EXPECT_TRUE(Shown(FloorPath(1, floor_parts::UnlockArrow))) << "the cash now covers it";

    ASSERT_TRUE(Click(FloorPath(1, floor_parts::BtnUnlock)));
    ASSERT_EQ(Index(), 8) << "the second floor is found unlocked";
    EXPECT_TRUE(Shown(FloorPath(1, floor_parts::BuyArrow)));

    Buy(1);
    EXPECT_EQ(Index(), 9);
    // Past the guide the stations that still wait for taps stay pointed at (the second
    // floor works alone); no level-up is, none being both affordable and recommended.
    const std::vector<std::string> afterwards = {"Playfield/Shaft/Elevator/Cabin/Arrow", "Playfield/TopCell/Arrow"};
    EXPECT_EQ(ShownArrows(), afterwards);
    KillAndRelaunch();
    EXPECT_EQ(Index(), 9);
    EXPECT_EQ(ShownArrows(), afterwards);
}

}  // namespace
}  // namespace panelstest
