// The tutorial's arrows, and what they point at, as a new player sees them.
#include "played_game.h"

namespace {

using playtest::PlayedGame;

constexpr const char* kFloor = "Playfield/Shaft/Floors/3/";
constexpr const char* kCabin = "Playfield/Shaft/Elevator/Cabin";
constexpr const char* kCart = "Playfield/TopCell/Cart";

class TutorialPointersTest : public PlayedGame {
  protected:
    // The step's arrow shows, and the target a player taps shows and takes the tap.
    void ExpectStep(int step, const std::string& arrow, const std::string& target) {
        ASSERT_EQ(TutorialIndex(), step);
        const auto seen = Visible(arrow);
        EXPECT_TRUE(seen["visible"].get<bool>()) << "step " << step << ": " << seen.dump();
        const auto aimed = Visible(target);
        EXPECT_TRUE(aimed["visible"].get<bool>()) << "step " << step << ": " << aimed.dump();
        Do("click " + target);
    }
};

TEST_F(TutorialPointersTest, EveryStepShowsItsArrowAndItsTargetToTheFirstCoins) {
    Do("wait 3.5");
    ExpectStep(1, std::string(kFloor) + "UnlockButtons/BtnUnlock/Arrow",
               std::string(kFloor) + "UnlockButtons/BtnUnlock");
    Do("wait 1");
    ExpectStep(2, std::string(kFloor) + "Container/BtnBuy/Arrow", std::string(kFloor) + "Container/BtnBuy");
    Do("wait 1");
    ExpectStep(2, "Playfield/UiCanvas/PanelDragon/Window/Scroller/Content/Cell0/ImgArrowBuy",
               "Playfield/UiCanvas/PanelDragon/Window/Scroller/Content/Cell0/BtnBuy");
    Do("wait 1");
    ExpectStep(3, std::string(kFloor) + "Container/DragonArrow", std::string(kFloor) + "Container/DragonHolder/Dragon");
    Do("wait 10");
    ExpectStep(4, std::string(kCabin) + "/Arrow", kCabin);
    Do("wait 8");
    // The arrow points at the cart from right beside it, not somewhere in the top cell.
    const auto cart = Visible(kCart)["rect"], arrow = Visible("Playfield/TopCell/Arrow")["rect"];
    const double cartRight = cart["x"].get<double>() + cart["width"].get<double>();
    EXPECT_NEAR(arrow["x"].get<double>(), cartRight, 40);
    const double arrowMiddleY = arrow["y"].get<double>() + arrow["height"].get<double>() / 2;
    EXPECT_GT(arrowMiddleY, cart["y"].get<double>());
    EXPECT_LT(arrowMiddleY, cart["y"].get<double>() + cart["height"].get<double>());
    ExpectStep(5, "Playfield/TopCell/Arrow", kCart);
    Do("wait 5");
    EXPECT_EQ(TutorialIndex(), 6);
    EXPECT_EQ(Do("state")["cash"], "600");
}

}  // namespace
