/*
 * Checks that a scroll area keeps its offset between zero and the content height less the viewport
 * height, whether the offset or the content changes, and that the band above the top shrinks as
 * the content scrolls.
 */
#include "engine/scroll_area.h"

#include <gtest/gtest.h>

#include "engine/node.h"
#include "engine/world.h"

namespace {

class ScrollAreaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The viewport is 1000 high and the content 3000, which leaves 2000 to scroll.
        area.GetNode().rect.sizeDelta = {1080, 1000};
        area.SetContentHeight(3000);
    }

    engine::World world;
    engine::ScrollArea& area = world.Root().AddChild("Area").AddComponent<engine::ScrollArea>();
};

TEST_F(ScrollAreaTest, KeepsTheOffsetBetweenTopAndBottom) {
    EXPECT_FLOAT_EQ(area.MaxScroll(), 2000);
    struct Step {
        float by, expected;
    };
    // What goes past an end is dropped, not remembered: 150 - 500 stops at 0, so the next 1500
    // arrives at 1500 and not at 1150. Likewise 1500 + 900 stops at 2000.
    const Step steps[] = {{250, 250}, {-100, 150}, {-500, 0}, {1500, 1500}, {900, 2000}, {10, 2000}};
    for (const Step& step : steps) {
        area.ScrollBy(step.by);
        EXPECT_FLOAT_EQ(area.ScrollPosition(), step.expected) << "after " << step.by;
    }
    area.SetScrollPosition(-1);
    EXPECT_FLOAT_EQ(area.ScrollPosition(), 0);
    area.SetScrollPosition(1234);
    EXPECT_FLOAT_EQ(area.ScrollPosition(), 1234);
}

TEST_F(ScrollAreaTest, ShorterContentPullsTheOffsetBack) {
    area.SetScrollPosition(2000);
    area.SetContentHeight(1600);
    // 1600 - 1000 leaves 600, and the offset follows at once without another scroll.
    EXPECT_FLOAT_EQ(area.ScrollPosition(), 600);
    area.SetContentHeight(800);  // fits in the viewport: nothing to scroll
    EXPECT_FLOAT_EQ(area.MaxScroll(), 0);
    EXPECT_FLOAT_EQ(area.ScrollPosition(), 0);
    area.ScrollBy(100);
    EXPECT_FLOAT_EQ(area.ScrollPosition(), 0);
}

TEST_F(ScrollAreaTest, TheBandAboveTheTopClosesAsTheContentScrolls) {
    area.SetOverhang(240);
    // The band shows 240 less the offset, but not below zero: 240 - 100 = 140.
    const float expected[][2] = {{0, 240}, {100, 140}, {240, 0}, {1000, 0}};
    for (const auto& [scroll, shown] : expected) {
        area.SetScrollPosition(scroll);
        EXPECT_FLOAT_EQ(area.ShownAboveTop(), shown) << scroll;
    }
}

}  // namespace
