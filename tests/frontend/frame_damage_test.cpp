// Which parts of a frame are painted again, from the draw lists of two frames.
#include "frontend/frame_damage.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using frontend::DrawList;
using frontend::FrameDamage;

constexpr SDL_Color kRed{200, 0, 0, 255}, kBlue{0, 0, 200, 128};
constexpr int kW = 320, kH = 480;  // 10 x 15 tiles

// A frame of two boxes: a red one, and a translucent blue one at (bx, by) on top.
void TwoBoxes(DrawList& list, int bx, int by, bool blueFirst = false, SDL_Color red = kRed) {
    // Reset starts the list afresh for this size and background, so one DrawList can serve several
    // frames in a test.
    list.Reset(kW, kH, {20, 20, 30, 255});
    const SDL_Rect whole{0, 0, kW, kH};
    // The order of the AddRect calls is the paint order. With blueFirst the red box lands on top
    // and the same two rectangles give another picture where they overlap.
    if (blueFirst) list.AddRect(whole, {bx, by, 40, 40}, kBlue);
    list.AddRect(whole, {100, 100, 50, 50}, red);
    if (!blueFirst) list.AddRect(whole, {bx, by, 40, 40}, kBlue);
}

// Regions are summed without checking for overlap, so a pixel covered twice counts twice. The
// width is widened to long before the multiplication.
long Area(const std::vector<SDL_Rect>& regions) {
    long a = 0;
    for (const SDL_Rect& r : regions) a += long{r.w} * r.h;
    return a;
}

bool Covers(const std::vector<SDL_Rect>& regions, SDL_Rect box) {
    // Every corner pixel of the box lies in some region.
    for (SDL_Point p : {SDL_Point{box.x, box.y}, SDL_Point{box.x + box.w - 1, box.y + box.h - 1}}) {
        bool in = false;
        // A rectangle's right and bottom edges lie outside it, so the far corner is taken at x + w
        // - 1: for {10, 10, 40, 40} that is (49, 49). The two corners may lie in different
        // regions.
        for (const SDL_Rect& r : regions) in = in || SDL_PointInRect(&p, &r);
        if (!in) return false;
    }
    return true;
}

TEST(FrameDamage, TheFirstFrameAndAResizeArePaintedWholeAndAnUnchangedFrameNotAtAll) {
    FrameDamage damage;
    DrawList list;
    TwoBoxes(list, 10, 10);
    EXPECT_EQ(Area(damage.Update(list)), long{kW} * kH);
    TwoBoxes(list, 10, 10);
    EXPECT_TRUE(damage.Update(list).empty());
    list.Reset(kW + 32, kH, {20, 20, 30, 255});
    EXPECT_EQ(Area(damage.Update(list)), long{kW + 32} * kH);
    // The list has not changed since the last Update, which would otherwise return nothing; the
    // whole frame can only come from Forget.
    damage.Forget();
    EXPECT_EQ(Area(damage.Update(list)), long{kW + 32} * kH) << "after Forget the next frame is whole";
}

TEST(FrameDamage, AChangeMarksTheTilesOfItsOldAndNewPlaceOnly) {
    using Frame = std::function<void(DrawList&)>;
    const Frame apart = [](DrawList& l) { TwoBoxes(l, 10, 10); };
    const Frame overlapping = [](DrawList& l) { TwoBoxes(l, 120, 120); };
    // The limits count 32-pixel tiles. A box over pixels 10 to 49 touches tiles 0 and 1 both ways,
    // so 4 tiles; at (200, 300) it touches columns 6 and 7 and rows 9 and 10, 4 more, hence 8 for
    // the move. The red box and the overlap each touch 4 tiles, so a limit of 9 leaves some room.
    const struct {
        const char* what;
        Frame first, next;
        std::vector<SDL_Rect> mustCover;
        long maxArea;
    } cases[] = {
        {"moved",
         apart,
         [](DrawList& l) { TwoBoxes(l, 200, 300); },
         {{10, 10, 40, 40}, {200, 300, 40, 40}},
         8 * 32 * 32},
        {"recoloured",
         apart,
         [](DrawList& l) {
             TwoBoxes(l, 10, 10, false, {0, 200, 0, 255});
         },
         {{100, 100, 50, 50}},
         9 * 32 * 32},
        // The same two boxes swapped in order change the picture only where they overlap.
        {"reordered", overlapping, [](DrawList& l) { TwoBoxes(l, 120, 120, true); }, {{120, 120, 30, 30}}, 9 * 32 * 32},
    };
    for (const auto& c : cases) {
        FrameDamage damage;
        DrawList list;
        c.first(list);
        // This result is the whole frame and is dropped; the call only gives the next Update
        // something to compare with.
        damage.Update(list);
        c.next(list);
        const auto regions = damage.Update(list);
        for (const SDL_Rect& box : c.mustCover) EXPECT_TRUE(Covers(regions, box)) << c.what;
        EXPECT_GT(Area(regions), 0) << c.what;
        EXPECT_LE(Area(regions), c.maxArea) << c.what;
    }
}

TEST(FrameDamage, WhenMostOfTheFrameChangedItIsPaintedWhole) {
    FrameDamage damage;
    DrawList list;
    list.Reset(kW, kH, {0, 0, 0, 255});
    // 360 of the 480 rows change colour, 115200 of 153600 pixels, while the strip below stays the
    // same.
    list.AddRect({0, 0, kW, kH}, {0, 0, kW, kH * 3 / 4}, kRed);
    damage.Update(list);
    list.Reset(kW, kH, {0, 0, 0, 255});
    list.AddRect({0, 0, kW, kH}, {0, 0, kW, kH * 3 / 4}, kBlue);
    const auto regions = damage.Update(list);
    // One region is demanded before its area is compared, so that several pieces adding up to the
    // same sum do not pass.
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(Area(regions), long{kW} * kH);
}

TEST(DrawList, AnOpUnderALaterOpaqueRectangleIsHiddenAndOneOutsideItsClipIsDropped) {
    DrawList list;
    list.Reset(kW, kH, {0, 0, 0, 255});
    const SDL_Rect whole{0, 0, kW, kH};
    list.AddRect(whole, {10, 10, 20, 20}, kBlue);        // under the red box
    list.AddRect(whole, {90, 90, 20, 20}, kBlue);        // sticks out of it
    list.AddRect({0, 0, 5, 5}, {50, 50, 20, 20}, kRed);  // outside its clip: no op at all
    list.AddRect(whole, {0, 0, 100, 100}, kRed);
    list.AddRect(whole, {20, 20, 10, 10}, kBlue);  // on top
    // The clipped-out rectangle takes no index, so the opaque cover is op 2 and the last blue box
    // op 3.
    ASSERT_EQ(list.Ops().size(), 4u);
    EXPECT_TRUE(list.Hidden(0));
    // This box reaches pixel 109 while the cover ends at 99, and a partly covered op must still be
    // drawn.
    EXPECT_FALSE(list.Hidden(1));
    EXPECT_FALSE(list.Hidden(2));
    EXPECT_FALSE(list.Hidden(3));
}

}  // namespace
