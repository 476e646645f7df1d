// Buttons and figures a player needs are drawn above the scenery.
#include <fstream>

#include "core/clicker_calculation.h"
#include "core/tuning.h"
#include "engine/world.h"
#include "frontend/scene_map.h"
#include "model/idle_item_data.h"
#include "model/income.h"
#include "platform/screen.h"
#include "played_game.h"
#include "screens/panel_home_resources.h"
#include "store/idle_my_item.h"

namespace {

using DrawOrderTest = playtest::PlayedGameAfterTheTutorial;

// Whether two visible answers' rectangles overlap.
bool Overlap(const nlohmann::json& a, const nlohmann::json& b) {
    // Both answers must carry a rect: reading a missing key from a const json is undefined, not an
    // exception.
    const auto &r = a["rect"], &q = b["rect"];
    auto x = [](const nlohmann::json& r) { return r["x"].get<double>(); };
    auto y = [](const nlohmann::json& r) { return r["y"].get<double>(); };
    // The comparisons are strict, so rectangles that only touch do not overlap: spans 0 to 10 and
    // 10 to 20 fail at 10 < 10.
    return x(r) < x(q) + q["width"].get<double>() && x(q) < x(r) + r["width"].get<double>() &&
           y(r) < y(q) + q["height"].get<double>() && y(q) < y(r) + r["height"].get<double>();
}

TEST_F(DrawOrderTest, TheJackpotButtonShowsOverTheTopCell) {
    // The jackpot is offered on an income: every station working alone.
    const auto& automation = Tuning::Current().automation;
    // The levels come from the tuning, so the test follows when those thresholds change.
    for (auto [id, level] : {std::pair{1001, automation.topCellLevel}, std::pair{2001, automation.topCellLevel},
                             std::pair{3001, automation.firstFloorLevel}})
        IdleItemData::GetIdleItemForItem(id)->myItem->item_my_level = level;
    // The levels were written straight into the model, not bought, so the bar is refreshed by
    // hand.
    PanelHomeResources::SharedManager()->UpdateResourceBar();
    ASSERT_FALSE(ClickerCalculation::isNumberZero(income::Rate())) << income::Now().why;
    Do("wait 91");
    // Asserted first, to tell a button that was never offered from one that is offered but
    // covered.
    ASSERT_TRUE(Do("shown Playfield/ResourceBar/BtnWizard")["shown"].get<bool>());
    const auto seen = Visible("Playfield/ResourceBar/BtnWizard");
    EXPECT_TRUE(seen["visible"].get<bool>()) << seen.dump();
    EXPECT_FALSE(Overlap(seen, Visible("Playfield/TopCell/Warehouse/AmountHolder")))
        << "the cart's load stays in sight";
    Do("click Playfield/ResourceBar/BtnWizard");
    // Comparing the whole list also proves that no other panel is open.
    EXPECT_EQ(Do("state")["panels"], nlohmann::json::array({"PanelJackpot"}));
}

// The lowest floor's buttons stand right above the strip: its arrows must not rise onto them.
TEST_F(DrawOrderTest, TheLevelUpArrowsStayOnTheMenuStrip) {
    const auto strip = Visible("Playfield/MenuStrip/Back")["rect"];
    // y grows upward, so the top edge is y plus the height.
    const double top = strip["y"].get<double>() + strip["height"].get<double>();
    for (const char* button : {"BtnStorageLevelUp", "BtnWareHouseLevelUp"}) {
        const auto arrow = Visible(std::string("Playfield/MenuStrip/") + button + "/Arrow")["rect"];
        EXPECT_LE(arrow["y"].get<double>() + arrow["height"].get<double>(), top) << button;
    }
}

// A notch pushes the resource bar down and a home bar the menu strip up; the bands between
// follow them, so the parked cabin's wheel shows under the bar, and the guidance keeps to
// the shelf over the strip, covering neither a floor nor a button.
class PlayfieldBands : public playtest::PlayedGameAfterTheTutorial,
                       public ::testing::WithParamInterface<platform::ScreenInset> {
  protected:
    // The inset reaches the game through settings.json. The base runs first, so nothing it does to
    // the data folder can discard the file written here.
    void Prepare() override {
        PlayedGameAfterTheTutorial::Prepare();
        const platform::ScreenInset& inset = GetParam();
        std::ofstream(dataDir / "settings.json") << nlohmann::json{
            {"safeAreaInset", {{"top", inset.top}, {"bottom", inset.bottom}, {"left", 0}, {"right", 0}}}};
    }
    // The inset is set through a static call and would outlast this test, so it is cleared for the
    // tests that follow in the same process.
    void TearDown() override { platform::Screen::SetInset({}); }

    // Holds edges, not sizes: y1 is the upper edge. Bands that share an edge do not overlap.
    struct Rect {
        double x0, y0, x1, y1;
        bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    Rect RectOf(const std::string& path) {
        // Copies the rectangle, since the answer it comes from is a temporary.
        const auto r = Visible(path)["rect"];
        const double x = r["x"], y = r["y"];
        return {x, y, x + r["width"].get<double>(), y + r["height"].get<double>()};
    }
};

TEST_P(PlayfieldBands, StackFromTheBarDownToTheStripWithNothingUnderAnother) {
    const Rect bar = RectOf("Playfield/ResourceBar/Back"), cell = RectOf("Playfield/TopCell"),
               shaft = RectOf("Playfield/Shaft"), strip = RectOf("Playfield/MenuStrip/Back");
    // Both insets are asserted before the rest, which would prove nothing about a notch that was
    // not applied. A top inset of 120 puts the bar's upper edge at 1800.
    ASSERT_NEAR(bar.y1, 1920 - GetParam().top, 0.5) << "the notch is where the settings put it";
    ASSERT_NEAR(strip.y0, GetParam().bottom, 0.5);
    EXPECT_NEAR(cell.y1, bar.y0, 0.5) << "the top cell hangs right under the bar";
    EXPECT_NEAR(shaft.y1, cell.y0, 0.5) << "the shaft opens under the top cell";
    EXPECT_NEAR(shaft.y0, strip.y1, 0.5) << "the shaft ends on the strip";
    const std::string wheel = "Playfield/Shaft/Elevator/Cabin/Wheel";
    // The limit is the bar and not the top of the shaft, so the wheel may stand over the top cell.
    EXPECT_LE(RectOf(wheel).y1, bar.y0);
    EXPECT_TRUE(Visible(wheel)["visible"].get<bool>()) << Visible(wheel).dump();

    const Rect plate = RectOf("Playfield/Guidance");
    EXPECT_TRUE(Do("shown Playfield/Guidance")["shown"].get<bool>());
    EXPECT_LE(plate.y1, shaft.y0) << "over no floor";
    // With the shaft ending on the strip, this and the check above keep the plate within the
    // strip's height.
    EXPECT_GE(plate.y0, strip.y0);
    for (const char* button : {"BtnLevelUpStep", "BtnOffline", "BtnAdBoost", "BtnLevelUp", "BtnDragon",
                               "BtnStorageLevelUp", "BtnWareHouseLevelUp", "BtnStorageLevelUp/Arrow"})
        EXPECT_FALSE(plate.Overlaps(RectOf(std::string("Playfield/MenuStrip/") + button))) << button;
}

// The first inset is the plain screen: the bands must meet there as well.
INSTANTIATE_TEST_SUITE_P(NotchAndHomeBar, PlayfieldBands,
                         ::testing::Values(platform::ScreenInset{}, platform::ScreenInset{120, 0, 0, 0},
                                           platform::ScreenInset{96, 48, 0, 0}));

TEST_F(DrawOrderTest, TheCabinCollectingAFloorsBoxLeavesItsAmountInSight) {
    const std::string amount = "Playfield/Shaft/Floors/3/Container/CoinBox/AmountHolder";
    Play({"click Playfield/Shaft/Floors/3/Container/DragonHolder/Dragon", "wait 10",
          "click Playfield/Shaft/Elevator/Cabin"});
    bool stopped = false;
    for (int i = 0; i < 80; ++i) {
        Do("wait 0.1");
        // Remembers whether the elevator was ever seen away from Idle; with a parked cabin the
        // checks below would pass without testing a collection.
        stopped = stopped || Do("state")["elevator"]["state"] != "Idle";
        const auto seen = Visible(amount);
        // Only a hidden amount is skipped. With any other reason the answer goes on to the checks,
        // so a covered amount still fails.
        if (seen.value("why", "") == "hidden") continue;
        EXPECT_TRUE(seen["visible"].get<bool>()) << "at " << i << ": " << seen.dump();
        EXPECT_FALSE(Overlap(seen, Visible("Playfield/Shaft/Elevator/Cabin"))) << "at " << i;
    }
    EXPECT_TRUE(stopped) << "the elevator never left";
}

TEST_F(DrawOrderTest, CoinsFlyingToTheCashLeaveTheFigureReadable) {
    Play({"click Playfield/Shaft/Floors/3/Container/DragonHolder/Dragon", "wait 10",
          "click Playfield/Shaft/Elevator/Cabin", "wait 8", "click Playfield/TopCell/Cart"});
    const auto cash = Do("state")["cash"];
    int flying = 0;
    // Looks every 0.05 over 6 seconds of play, so a coin crossing the figure for a moment is
    // noticed.
    for (int i = 0; i < 120; ++i) {
        Do("wait 0.05");
        // Counts the looks that found a coin in flight, not the coins.
        if (session->World().Find("Playfield/FlyingCoins/FlyingCoin")) ++flying;
        const auto seen = Visible("Playfield/ResourceBar/Cash");
        EXPECT_TRUE(seen["visible"].get<bool>()) << "at " << i << ": " << seen.dump();
    }
    EXPECT_GT(flying, 0) << "no coins flew";
    // Together with the count above, this shows that the figure was watched during a real
    // delivery.
    EXPECT_NE(Do("state")["cash"], cash) << "nothing was delivered";
}

// The painted nodes drawn after `node`, outside it, over a point of its own rectangle
// (fractions of its width and height from the lower-left corner).
std::vector<std::string> DrawnOver(engine::World& world, const engine::Node& node, float u, float v) {
    const frontend::SceneMap map(world, 1080, 1920);
    const int index = map.IndexOf(node);
    // The marker makes an undrawn node fail a comparison with the empty list, where an empty
    // answer would pass as nothing in the way.
    if (index < 0) return {"(not drawn)"};
    const frontend::MappedNode& mine = map.Nodes()[static_cast<std::size_t>(index)];
    const frontend::LocalRect& r = mine.placed.rect;
    // The point is taken in the node's own rectangle, then carried to pixels by the node's
    // transform. In a rectangle of 100 by 200 starting at 0, 0, fractions 0.5 and 0.8 give 50,
    // 160.
    const frontend::Point at = mine.placed.toPixels.Apply({r.x0 + u * r.Width(), r.y0 + v * r.Height()});
    std::vector<std::string> over;
    // Starting at subtreeEnd leaves out the node and its own children; what follows is drawn later
    // and so lies on top.
    for (std::size_t i = mine.subtreeEnd; i < map.Nodes().size(); ++i)
        if (map.Nodes()[i].paints && map.Nodes()[i].Covers(at)) over.push_back(map.Nodes()[i].node->Path());
    return over;
}

TEST_F(DrawOrderTest, TheElevatorOperatorStandsWhollyInSightAtTheTop) {
    const engine::Node* figure = session->World().Find("Playfield/Shaft/Elevator/Cabin/Manager");
    // Stops here if the figure is missing or inactive, because it is dereferenced below.
    ASSERT_TRUE(figure && figure->ActiveInHierarchy());
    // Nine points are tried, three across at three heights; a failure prints the paths of the
    // nodes in the way.
    for (float u : {0.3f, 0.5f, 0.7f})
        for (float v : {0.5f, 0.8f, 0.95f})  // body, face, hat
            EXPECT_EQ(DrawnOver(session->World(), *figure, u, v), std::vector<std::string>{}) << u << ", " << v;
}

}  // namespace
