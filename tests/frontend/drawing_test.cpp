// Small node trees drawn with the software renderer, read back pixel by pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "../software_scene.h"
#include "core/player_settings.h"
#include "effects/camera.h"
#include "engine/node.h"
#include "engine/prefs.h"
#include "engine/scroll_area.h"
#include "engine/scroll_list.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "frame_image.h"
#include "frontend/affine.h"
#include "frontend/art.h"
#include "frontend/canvas.h"
#include "frontend/draw_order.h"
#include "frontend/layout.h"
#include "frontend/pointer_router.h"
#include "frontend/scene_map.h"
#include "frontend/scene_renderer.h"
#include "frontend/text_cache.h"
#include "kit/motion_effect.h"

namespace {

using frontend::Point;

// A 108 x 192 output: one output pixel is ten reference pixels.
class DrawingTest : public ::testing::Test {
  protected:
    void Draw() { out.Draw(world); }
    // A box at a reference position (from the screen's centre) and size.
    engine::Node& Box(engine::Node& parent, const char* name, engine::Vec2 at, engine::Vec2 size) {
        // Position and size are all that is set, so the anchors and pivot keep the engine's
        // defaults. For a nested box the position counts from its parent, not from the screen.
        engine::Node& node = parent.AddChild(name);
        node.rect.anchoredPosition = at;
        node.rect.sizeDelta = size;
        return node;
    }
    // Adds a new Image on each call, so call it once per node. The reference comes back so that a
    // test can go on to set fields such as fillAmount or raycastTarget.
    engine::Image& Paint(engine::Node& node, engine::Color color, const char* picture = "") {
        auto& image = node.AddComponent<engine::Image>();
        image.color = color;
        image.picture = picture;
        return image;
    }
    // The pixel at a reference point (y up from the centre).
    SDL_Color At(float x, float y) {
        // With y turned to run down, At(-300, 600) reads output pixel (24, 36). The casts drop
        // fractions. Points at x 540 or at y -960 already fall one pixel outside the surface.
        return frametest::PixelAt(out.surface.get(), static_cast<int>((540 + x) / 10),
                                  static_cast<int>((960 - y) / 10));
    }
    // The same mapping as At but with the fractions kept, for the pointer router: Pixel(-200, 0)
    // is (34, 96).
    static Point Pixel(float x, float y) { return {(540 + x) / 10, (960 - y) / 10}; }

    // Declared before the scene, so it is destroyed after it: a node handed to out.scene, as with
    // SetPressed, still exists while the scene is torn down.
    engine::World world;
    frametest::SoftwareScene out{108, 192};
};

// Each channel is compared on its own, with the tolerance included, and alpha is ignored. In an
// EXPECT_FALSE a larger tolerance makes the check stricter, since more shades count as the
// unwanted colour.
bool Near(SDL_Color c, int r, int g, int b, int tolerance = 12) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

// Output pixels, to a pixel of rounding.
void ExpectBounds(const SDL_Rect& got, const SDL_Rect& expected) {
    EXPECT_NEAR(got.x, expected.x, 1);
    EXPECT_NEAR(got.y, expected.y, 1);
    EXPECT_NEAR(got.w, expected.w, 1);
    EXPECT_NEAR(got.h, expected.h, 1);
}

TEST(Layout, AnchorsPivotScaleAndTurnPlaceTheRectangle) {
    struct Case {
        const char* what;
        engine::RectTransform rect;
        engine::Transform transform;
        SDL_Rect expected;  // output pixels of a 1080 x 1920 output
    };
    // Each rect lists anchorMin, anchorMax, anchoredPosition, sizeDelta and pivot. The top-right
    // case starts at the corner (1080, 0), goes 10 left and 20 down to (1070, 20), and as the
    // pivot is the box's own top-right corner, its left edge is 1070 - 100 = 970. The stretched
    // case takes the parent's 1080 plus a sizeDelta of -40, so 1040 wide from x 20. The quarter
    // turn swaps 200 x 100 into 100 x 200 about the same centre.
    const Case cases[] = {
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0.5f, 0.5f}}, {}, {490, 935, 100, 50}},
        {"top-right corner, pivot at its corner",
         {{1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1, 1}},
         {},
         {970, 20, 100, 50}},
        {"stretched across the bottom", {{0, 0}, {1, 0}, {0, 0}, {-40, 100}, {0.5f, 0}}, {}, {20, 1820, 1040, 100}},
        {"scaled about its pivot",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0.5f, 0.5f}},
         {{0, 0, 0}, {}, {2, 0.5f, 1}},
         {440, 935, 200, 50}},
        {"moved by the transform",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0.5f, 0.5f}},
         {{30, 40, 0}, {}, {1, 1, 1}},
         {520, 870, 100, 100}},
        {"turned a quarter",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {0.5f, 0.5f}},
         {{}, {0, 0, 90}, {1, 1, 1}},
         {490, 860, 100, 200}},
    };
    // At this size one reference pixel is one output pixel, so the expected numbers are reference
    // units with y running down from the top.
    const frontend::Placement root = frontend::RootPlacement(frontend::ScreenMap(1080, 1920));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new node for each case, so no rectangle or transform carries over. It needs no world:
        // its parent's placement is enough to place it.
        engine::Node node("n");
        node.rect = c.rect;
        node.transform = c.transform;
        ExpectBounds(frontend::PixelBounds(frontend::PlaceChild(root, node)), c.expected);
    }
}

TEST(Layout, ACameraShowsItsNodeAgainstItsPositionAndZoomedByItsFieldOfView) {
    const frontend::Placement root = frontend::RootPlacement(frontend::ScreenMap(1080, 1920));
    engine::Node node("Backdrop");
    node.rect.sizeDelta = {100, 100};
    node.transform.localPosition = {0, 30, 0};
    auto& camera = node.AddComponent<Camera>();
    struct Case {
        float fieldOfView;
        SDL_Rect expected;
    };
    // Up 30 is where the camera looks from, so the picture shows 30 lower (y down here).
    const Case cases[] = {{70, {490, 940, 100, 100}}, {55, {473, 923, 135, 135}}};
    // At 70 the box keeps its size. At 55 it grows by tan(35°) / tan(27.5°), about 1.345, which
    // makes 100 pixels 135. The centre is at y 990 both times, so the zoom enlarges the picture
    // but not its offset of 30.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fieldOfView);
        camera.fieldOfView = c.fieldOfView;
        ExpectBounds(frontend::PixelBounds(frontend::PlaceForDraw(root, node)), c.expected);
    }
    // With the camera off, PlaceForDraw treats the position as an ordinary move: the centre goes
    // up to 930 and the top edge to 880.
    camera.SetEnabled(false);
    EXPECT_EQ(frontend::PixelBounds(frontend::PlaceForDraw(root, node)).y, 880) << "an ordinary node moves up";
}

TEST(Layout, AWideOutputLetterboxesTheReferenceScreen) {
    // The height is the tighter fit, 960 / 1920 = 0.5 against 2000 / 1080. The screen is then 540
    // wide and the remaining 1460 splits into two margins of 730. Points go in with y up from the
    // bottom-left corner, so (0, 1920) is the top left.
    const frontend::Affine map = frontend::ScreenMap(2000, 960);  // half height: scale 0.5
    const Point topLeft = map.Apply({0, 1920}), bottomRight = map.Apply({1080, 0});
    EXPECT_FLOAT_EQ(topLeft.x, 730);
    EXPECT_FLOAT_EQ(topLeft.y, 0);
    EXPECT_FLOAT_EQ(bottomRight.x, 1270);
    EXPECT_FLOAT_EQ(bottomRight.y, 960);
}

// The first floor's clouds drift out past the screen's edge; a window wider than the phone
// cuts them there, as a phone's edge does, and its margins show nothing of the game, not
// even a sliver in an edge pixel the screen covers only in part.
TEST(WideWindow, WhatPassesTheReferenceScreensEdgeIsCutThere) {
    frametest::SoftwareScene out{217, 192};  // the reference screen 108 wide, from 54.5 to 162.5
    engine::World world;
    // On the right the cloud runs from output x 160.6 to 176.6, across the screen's edge at 162.5.
    // On the left it runs from 40.4 to 56.4, across the edge at 54.5.
    for (const float x : {601.0f, -601.0f}) {  // each from 521 to 681 out from the centre
        engine::Node& cloud = world.Root().AddChild("Cloud");
        cloud.rect.anchoredPosition = {x, 0};
        cloud.rect.sizeDelta = {160, 80};
        cloud.AddComponent<engine::Image>().color = {1, 0, 0, 1};
    }
    out.Draw(world);
    // Row 96 is the middle of the output, where the clouds, 8 pixels high, cross it.
    const auto at = [&](int x) { return frametest::PixelAt(out.surface.get(), x, 96); };
    for (const int x : {55, 161}) EXPECT_TRUE(Near(at(x), 255, 0, 0)) << "inside the screen, at its edge: " << x;
    // Column 210 lies well past the cloud's end at 176.6, so it gives the margin's own colour for
    // the comparisons below.
    const SDL_Color margin = at(210);
    EXPECT_FALSE(Near(margin, 255, 0, 0));
    // Pixels 54 and 162 are each half screen and half margin.
    for (const int x : {54, 162}) EXPECT_FALSE(Near(at(x), 255, 0, 0, 60)) << "a sliver in the edge pixel " << x;
    // Without the cut, the clouds would reach each of these columns, so a match with the untouched
    // margin shows the cut and not just an empty place.
    for (const int x : {163, 169, 175, 52, 47, 40})
        EXPECT_TRUE(Near(at(x), margin.r, margin.g, margin.b, 2)) << "the margin at " << x << " is drawn on";
}

TEST_F(DrawingTest, ButtonsShowTintPressedAndDisabledLooks) {
    engine::Node& plain = Box(world.Root(), "Plain", {-300, 600}, {300, 200});
    Paint(plain, {0.2f, 0.4f, 1, 1});
    plain.AddComponent<engine::Button>().tint = {1, 0.5f, 0.5f, 1};
    engine::Node& pressed = Box(world.Root(), "Pressed", {300, 600}, {300, 200});
    Paint(pressed, {0.2f, 0.4f, 1, 1});
    pressed.AddComponent<engine::Button>();
    engine::Node& disabled = Box(world.Root(), "Disabled", {0, 0}, {300, 200});
    Paint(disabled, {0.2f, 0.4f, 1, 1});
    disabled.AddComponent<engine::Button>().SetInteractable(false);
    // The pressed look comes from the scene being told which node is held, not from a state set on
    // the button.
    out.scene.SetPressed(&pressed);
    Draw();
    // Channel by channel: 0.2 x 1, 0.4 x 0.5 and 1 x 0.5, times 255, give 51, 51 and about 128.
    // The pressed values below are the plain 51, 102, 255 at about 0.85.
    EXPECT_TRUE(Near(At(-300, 600), 51, 51, 128)) << "tint multiplies the colour";
    EXPECT_TRUE(Near(At(300, 600), 43, 87, 217)) << "pressed is darker";
    const SDL_Color grey = At(0, 0);
    // The image's own red and blue are 51 and 255, so the two come this close only if the colour
    // has been taken out.
    EXPECT_LT(std::abs(grey.r - grey.b), 12) << "disabled is grey";
}

TEST_F(DrawingTest, FillAmountCutsTheFillAndTheTrackStays) {
    engine::Node& bar = Box(world.Root(), "Bar", {0, 0}, {800, 100});
    Paint(bar, {0.1f, 0.1f, 0.1f, 1}, "bar_back");
    engine::Node& fill = bar.AddChild("Fill");
    // Anchors on the parent's corners with no extra size make the fill cover the whole bar, x -400
    // to 400, so any shortening seen below comes from fillAmount.
    fill.rect.anchorMin = {0, 0};
    fill.rect.anchorMax = {1, 1};
    fill.rect.sizeDelta = {0, 0};
    auto& image = Paint(fill, {0, 1, 0, 1}, "bar_fill");
    image.fillMethod = engine::FillMethod::Horizontal;
    image.fillAmount = 0.25f;
    Draw();
    // A quarter of 800 ends the fill at x -200, so -250 is inside it and 100 is on the track. At
    // 0.75 the end moves to 200 and the same point at 100 turns green.
    EXPECT_GT(At(-250, -20).g, 200) << "inside the first quarter";
    EXPECT_LT(At(100, -20).g, 100) << "beyond the fill: the track";
    image.fillAmount = 0.75f;
    Draw();
    EXPECT_GT(At(100, -20).g, 200);
}

TEST_F(DrawingTest, HiddenNodesAndTheirChildrenAreNotDrawnAndLabelsAre) {
    engine::Node& hidden = Box(world.Root(), "Hidden", {0, 0}, {600, 600});
    Paint(hidden, {1, 0, 0, 1});
    Paint(Box(hidden, "Child", {0, 0}, {200, 200}), {0, 0, 1, 1});
    // Set on the parent alone. The child stays active itself, so its blue would show at the centre
    // if the renderer looked at each node's own flag and not at its parent's.
    hidden.SetActive(false);
    engine::Node& caption = Box(world.Root(), "Caption", {0, 500}, {1000, 300});
    auto& label = caption.AddComponent<engine::Label>();
    label.text = "MMMM";
    label.fontSize = 200;
    label.color = {1, 1, 0, 1};
    Draw();
    const SDL_Color middle = At(0, 0);
    EXPECT_FALSE(Near(middle, 255, 0, 0, 40) || Near(middle, 0, 0, 255, 40));
    // The region spans the caption's rows, 31 to 61, from row 36 on. A flat background would give
    // one colour, while the smoothed edges of glyphs give several.
    EXPECT_GT(frametest::DistinctColours(out.surface.get(), {5, 36, 98, 30}), 3) << "the label's glyphs";

    // Text is made once and drawn from the cache until it changes.
    const std::size_t cached = out.text.Size();
    Draw();
    EXPECT_EQ(out.text.Size(), cached);
    label.text = "WWWW";
    Draw();
    // The count goes up by one and does not stay level: the entry for the old text is still held
    // after the label changes.
    EXPECT_EQ(out.text.Size(), cached + 1);
}

TEST_F(DrawingTest, TheBoardsPicturesHaveTheirOwnArt) {
    // The unknown-name fallback is one flat colour; drawn art holds many.
    for (const char* picture : {"PGBoardPanel/star-blust", "PGBoardPanel/puzzle-game-slot"}) {
        engine::Node& node = Box(world.Root(), "Picture", {0, 0}, {800, 800});
        Paint(node, {1, 1, 1, 1}, picture);
        Draw();
        // Hidden after its draw so that the next picture is alone in its frame. The surface keeps
        // the pixels already drawn, so they can still be counted below.
        node.SetActive(false);
        EXPECT_GT(frametest::DistinctColours(out.surface.get(), {14, 56, 80, 80}), 12) << picture;
    }
}

// Art laid out side by side on a floor, each drawn alone on a fresh output.
class FloorArt : public DrawingTest, public ::testing::WithParamInterface<const char*> {};

// The box covers columns 16 to 91 and rows 92 to 99. The side regions stop at column 14 and start
// again at 93, which leaves one column free on each side for a soft edge, and they reach 4 rows
// above and below the box.
TEST_P(FloorArt, StaysInsideItsBox) {
    // 76 x 8 output pixels in the middle of the output: beside it only the background shows.
    Paint(Box(world.Root(), "Art", {0, 0}, {760, 80}), {1, 1, 1, 1}, GetParam());
    Draw();
    EXPECT_GT(frametest::DistinctColours(out.surface.get(), {16, 92, 76, 8}), 2) << "nothing drawn";
    EXPECT_EQ(frametest::DistinctColours(out.surface.get(), {0, 88, 15, 16}), 1) << "drawn past the left edge";
    EXPECT_EQ(frametest::DistinctColours(out.surface.get(), {93, 88, 15, 16}), 1) << "drawn past the right edge";
}

INSTANTIATE_TEST_SUITE_P(Islands, FloorArt, ::testing::Values("island_0", "island_1", "island_2"));

TEST(CreatureLooks, DifferentIdsLookDifferentAndAnIdAlwaysTheSame) {
    const frontend::CreatureLook a = frontend::LookFor(2808), again = frontend::LookFor(2808);
    EXPECT_EQ(a.body, again.body);
    EXPECT_EQ(a.horns, again.horns);
    int differentBodies = 0;
    // The range holds 39 ids, 2808 among them, which can never differ from itself. Of the other
    // 38, two may share its body before the check fails.
    for (int id = 2801; id <= 2839; ++id) differentBodies += !(frontend::LookFor(id).body == a.body);
    EXPECT_GE(differentBodies, 36);
}

// Pointer routing over what is drawn.
class PointerTest : public DrawingTest {
  protected:
    // The listener holds a reference to the caller's counter, so the counter must outlive any tick
    // that can still deliver a click. The button is 300 x 200, which sets how far from its centre
    // a tap still hits.
    engine::Node& ButtonAt(engine::Node& parent, const char* name, engine::Vec2 at, int& clicks) {
        engine::Node& node = Box(parent, name, at, {300, 200});
        Paint(node, {1, 1, 1, 1});
        node.AddComponent<engine::Button>().AddListener([&clicks] { ++clicks; });
        return node;
    }
    // The areas are read afresh for the press and for the release, from the world as it stands.
    // The router posts clicks to the world, so counters change in Tick and not in Up.
    void Tap(float x, float y) {
        // The 0.1 is this output's scale, 108 / 1080, which lets the router turn output pixels
        // into reference ones.
        router.Down(Pixel(x, y), Areas(), 0.1f);
        router.Up(Pixel(x, y), Areas());
        world.Tick(0.01);
    }
    // What the scene shows now, at this output's size.
    std::vector<frontend::HitArea> Areas() { return frontend::SceneMap(world, 108, 192).HitAreas(); }
    // Events go through world.Post, so a listener runs inside a tick. Being declared in the
    // derived class, the router is gone before the world it posts to.
    frontend::PointerRouter router{[this](std::function<void()> event) { world.Post(std::move(event)); }};
};

TEST_F(PointerTest, ATapClicksTheTopmostButtonUnlessABackdropCoversIt) {
    int under = 0, over = 0, panel = 0;
    // Both buttons fill the same box. The later sibling is drawn on top and so must be the one
    // hit.
    ButtonAt(world.Root(), "Under", {0, 0}, under);
    ButtonAt(world.Root(), "Over", {0, 0}, over);
    Draw();
    Tap(0, 0);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);

    engine::Node& backdrop = Box(world.Root(), "Backdrop", {0, 0}, {1080, 1920});
    // The backdrop has no button. raycastTarget alone makes it stop taps, which then reach neither
    // button beneath. PanelButton is its child, drawn above it, and stays reachable.
    Paint(backdrop, {0, 0, 0, 0.5f}).raycastTarget = true;
    ButtonAt(backdrop, "PanelButton", {0, 500}, panel);
    Draw();
    Tap(0, 0);
    Tap(0, 500);
    EXPECT_EQ(over, 1) << "the backdrop takes the tap";
    EXPECT_EQ(panel, 1);
}

TEST_F(PointerTest, SlidingOffOrDraggingClicksNothingAndATapOnAClickableTaps) {
    int clicks = 0, taps = 0;
    ButtonAt(world.Root(), "Button", {0, 0}, clicks);
    engine::Node& creature = Box(world.Root(), "Creature", {0, -500}, {200, 200});
    // No Image here: a Clickable takes taps over its node's rectangle even with nothing painted.
    creature.AddComponent<engine::Clickable>().onTap = [&taps] { ++taps; };
    Draw();
    router.Down(Pixel(0, 0), Areas(), 0.1f);
    EXPECT_EQ(router.Pressed(), world.Root().Child("Button"));
    EXPECT_FALSE(router.Up(Pixel(400, 0), Areas())) << "released beside it";
    router.Down(Pixel(0, 0), Areas(), 0.1f);
    // Move returns the distance scrolled. The point at y 60 is still inside the button, which
    // reaches to 100, so it is the length of the drag that drops the press, not leaving the
    // button.
    EXPECT_EQ(router.Move(Pixel(0, 60)), 0) << "a drag of 60 reference pixels with no list beneath";
    EXPECT_TRUE(router.Dragging());
    EXPECT_EQ(router.Pressed(), nullptr);
    // Released over the button, but the drag has already ended the press.
    EXPECT_FALSE(router.Up(Pixel(0, 60), Areas()));
    world.Tick(0.01);
    EXPECT_EQ(clicks, 0);
    router.Down(Pixel(0, -500), Areas(), 0.1f);
    EXPECT_TRUE(router.Up(Pixel(0, -500), Areas()));
    world.Tick(0.01);
    EXPECT_EQ(taps, 1);
}

class Rows final : public engine::ScrollList::DataSource {
  public:
    int RowCount() const override { return 20; }
    float RowHeight(int) const override { return 200; }
    // A view handed back for reuse still has its former row's name, so the name is set on both
    // paths. New views go under the content node, where the list scrolls them.
    engine::Node& ViewForRow(int row, engine::Node* reuse, engine::Node& content) override {
        engine::Node& view = reuse ? *reuse : content.AddChild("Row");
        view.SetName("Row" + std::to_string(row));
        return view;
    }
};

TEST_F(PointerTest, DragsAndTheWheelScrollTheListUnderThePointer) {
    // A panel's close backdrop drawn before the list lies beneath it and covers nothing.
    int closes = 0;
    // Widened from ButtonAt's 300 x 200 to the whole screen, so it also lies under the list and
    // would count a click if a drag ended as a tap.
    ButtonAt(world.Root(), "Backdrop", {0, 0}, closes).rect.sizeDelta = {1080, 1920};
    engine::Node& viewport = Box(world.Root(), "List", {0, 0}, {800, 1000});
    auto& list = viewport.AddComponent<engine::ScrollList>();
    Rows rows;
    list.SetSource(&rows);
    Draw();
    router.Down(Pixel(0, 0), Areas(), 0.1f);
    // The result is in reference pixels: 15 output pixels at a scale of 0.1. The 20 rows are 4000
    // high in a 1000 viewport, so the list has room to move the full 150.
    EXPECT_NEAR(router.Move(Pixel(0, 150)), 150, 0.5f) << "the finger goes up 150: later rows come in";
    router.Up(Pixel(0, 150), Areas());
    world.Tick(0.01);
    EXPECT_NEAR(list.ScrollPosition(), 150, 0.5f) << "the list follows the finger from the press";
    EXPECT_EQ(closes, 0);
    const float afterDrag = list.ScrollPosition();
    // A positive notch lowers the position.
    EXPECT_TRUE(router.Wheel(1, Pixel(0, 0), Areas()));  // a notch up: earlier rows
    world.Tick(0.01);
    EXPECT_NEAR(list.ScrollPosition(), afterDrag - frontend::PointerRouter::kWheelStep, 0.5f);
    // The list ends at y 500. At 800 there is just the backdrop, which does not scroll, so the
    // wheel reports that nothing took it.
    EXPECT_FALSE(router.Wheel(-1, Pixel(0, 800), Areas()));  // outside the list
    world.Tick(0.01);
    EXPECT_NEAR(list.ScrollPosition(), afterDrag - frontend::PointerRouter::kWheelStep, 0.5f);
}

TEST_F(PointerTest, AnAreaClipsItsChildrenAndTapsFindThemWhereTheyAreDrawn) {
    int clicks = 0;
    engine::Node& viewport = Box(world.Root(), "Area", {0, 0}, {800, 1000});
    auto& area = viewport.AddComponent<engine::ScrollArea>();
    area.SetContentHeight(3000);
    area.SetOverhang(240);
    engine::Node& low = ButtonAt(viewport, "Low", {0, -800}, clicks);  // below the viewport's bottom (-500)
    int parkedClicks = 0;
    // It spans 500 to 700, within the overhang's 500 to 740. Until the area scrolls, content there
    // can be tapped though it lies outside the viewport.
    ButtonAt(viewport, "Parked", {0, 600}, parkedClicks);  // above its top (500), in the overhang
    Draw();
    EXPECT_FALSE(Near(At(0, -800), 255, 255, 255)) << "clipped";
    Tap(0, -800);
    EXPECT_EQ(clicks, 0);
    Tap(0, 650);
    EXPECT_EQ(parkedClicks, 1);

    router.Wheel(-3, Pixel(0, 0), Areas());  // three notches down
    world.Tick(0.01);
    // An ASSERT, since the points tapped below are worked out from this position.
    ASSERT_FLOAT_EQ(area.ScrollPosition(), 3 * frontend::PointerRouter::kWheelStep);
    Draw();
    // At a scroll of 360 the button shows at -440, inside the viewport's bottom edge at -500.
    const float shown = -800 + area.ScrollPosition();
    EXPECT_TRUE(Near(At(0, shown), 255, 255, 255));
    Tap(0, shown);
    EXPECT_EQ(clicks, 1);
    // Scrolling shifts where children are placed for drawing and hits. It does not write to their
    // rectangles.
    EXPECT_FLOAT_EQ(low.rect.anchoredPosition.y, -800) << "its own place is kept";
    // The scroll has carried Parked's centre from 600 up to 960, far from this point.
    Tap(0, 650);
    EXPECT_EQ(parkedClicks, 1) << "scrolled away with the band closed";

    router.Down(Pixel(0, 0), Areas(), 0.1f);
    router.Move(Pixel(0, -150));  // the finger goes down: back towards the top
    router.Up(Pixel(0, -150), Areas());
    world.Tick(0.01);
    EXPECT_NEAR(area.ScrollPosition(), 360 - 150, 0.5f);
}

TEST_F(PointerTest, APressSetsASliderAndASlideMovesItAsTheFingerGoesScrollingNothing) {
    engine::Node& viewport = Box(world.Root(), "Area", {0, 0}, {1000, 1000});
    auto& area = viewport.AddComponent<engine::ScrollArea>();
    area.SetContentHeight(3000);
    engine::Node& node = Box(viewport, "Slider", {0, 0}, {800, 100});  // from x -400 to 400
    auto& slider = node.AddComponent<engine::Slider>();
    Draw();
    // The press alone sets the value: (-200 + 400) / 800 = 0.25.
    router.Down(Pixel(-200, 0), Areas(), 0.1f);
    world.Tick(0.01);
    EXPECT_NEAR(slider.Value(), 0.25f, 0.02f);
    // Y 300 is far outside the slider, which is 100 high. Once pressed, it goes on following the
    // finger's x: 600 / 800 = 0.75.
    router.Move(Pixel(200, 300));  // past the drag threshold, up and to the right
    world.Tick(0.01);
    EXPECT_NEAR(slider.Value(), 0.75f, 0.02f) << "it follows before the finger lets go";
    // X 500 would give 900 / 800, so the value stops at 1. The release still moves the slider,
    // though it reports no tap.
    EXPECT_FALSE(router.Up(Pixel(500, 300), Areas())) << "a slide taps nothing";
    world.Tick(0.01);
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    // The content is 2000 higher than the viewport, so the area could have scrolled with this
    // drag.
    EXPECT_FLOAT_EQ(area.ScrollPosition(), 0) << "the area beneath stays";
}

// The player's drawing settings, from a preference store of the test's own.
class PlayerSettingsDrawing : public DrawingTest {
  protected:
    PlayerSettingsDrawing() {
        // A file left by an earlier run goes before the store opens, so each test starts from
        // default settings.
        std::filesystem::remove(file);
        store = std::make_unique<engine::PreferenceStore>(file);
        engine::Prefs::Use(store.get());
    }
    ~PlayerSettingsDrawing() override {
        // Prefs holds a plain pointer to the store, so it is cleared here, before the store member
        // is destroyed.
        engine::Prefs::Use(nullptr);
        std::filesystem::remove(file);
    }
    // The columns, in output pixels, where the yellow text of a drawn label shows.
    std::pair<int, int> YellowColumns(SDL_Rect region) {
        // Both ends are inclusive, and {-1, -1} means no yellow was found. Columns are scanned
        // from left to right, so the first hit is the left edge and the latest one the right.
        int first = -1, last = -1;
        for (int x = region.x; x < region.x + region.w; ++x)
            for (int y = region.y; y < region.y + region.h; ++y)
                if (Near(frametest::PixelAt(out.surface.get(), x, y), 255, 255, 0, 60)) {
                    if (first < 0) first = x;
                    last = x;
                }
        return {first, last};
    }
    std::filesystem::path file = std::filesystem::temp_directory_path() / "ds_drawing_settings.json";
    std::unique_ptr<engine::PreferenceStore> store;
};

TEST_F(PlayerSettingsDrawing, LargerTextGrowsButStaysInsideItsBox) {
    engine::Node& shortBox = Box(world.Root(), "Short", {0, 400}, {1000, 200});
    auto& shortLabel = shortBox.AddComponent<engine::Label>();
    shortLabel.text = "MM";
    shortLabel.fontSize = 100;
    shortLabel.color = {1, 1, 0, 1};
    engine::Node& longBox = Box(world.Root(), "Long", {0, -300}, {600, 200});
    auto& longLabel = longBox.AddComponent<engine::Label>();
    longLabel.text = "MMMMMMMMMM";
    longLabel.fontSize = 100;
    longLabel.color = {1, 1, 0, 1};
    const SDL_Rect shortRow{0, 46, 108, 30}, longRow{0, 116, 108, 30};

    Draw();
    const auto normal = YellowColumns(shortRow);
    PlayerSettings::SetTextSizePercent(150);
    Draw();
    const auto larger = YellowColumns(shortRow);
    // Without this, a label that was not drawn would give a width of 0 both times and pass the
    // comparison below.
    ASSERT_GE(normal.first, 0);
    const int normalWidth = normal.second - normal.first, largerWidth = larger.second - larger.first;
    // The labels are not touched between the draws: the setting alone makes the text 1.5 times as
    // wide. The 3 allows for edges that fall on whole columns.
    EXPECT_NEAR(largerWidth, normalWidth * 1.5, 3) << normalWidth << " then " << largerWidth;
    // The long label fills its box (600 wide: output columns 24 to 83) and no more.
    const auto fitted = YellowColumns(longRow);
    EXPECT_GE(fitted.first, 24);
    EXPECT_LE(fitted.second, 84);
    // Guards the other way: text shrunk far below its box would pass the two edge checks.
    EXPECT_GT(fitted.second - fitted.first, 40);
}

TEST_F(PlayerSettingsDrawing, ReducedMotionLeavesOutDecorativeMotionOnly) {
    engine::Node& coins = Box(world.Root(), "FlyingCoins", {-200, 0}, {300, 300});
    // The component sits on the parent while the red image is on its child, so leaving out the
    // motion must leave out what is beneath it too.
    coins.AddComponent<MotionEffect>();
    Paint(Box(coins, "Coin", {0, 0}, {300, 300}), {1, 0, 0, 1});
    Paint(Box(world.Root(), "CoinPile", {200, 0}, {300, 300}), {0, 0, 1, 1});
    Draw();
    EXPECT_TRUE(Near(At(-200, 0), 255, 0, 0));
    PlayerSettings::SetReducedMotion(true);
    Draw();
    EXPECT_FALSE(Near(At(-200, 0), 255, 0, 0, 60)) << "the coin flight is left out";
    // CoinPile has no MotionEffect, so the setting does not touch it.
    EXPECT_TRUE(Near(At(200, 0), 0, 0, 255)) << "the pile, which shows state, stays";
}

}  // namespace
