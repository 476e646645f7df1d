/*
 * Checks that NotchFix turns the screen's safe area into panel anchors, which are fractions of the
 * screen size. The first fit happens when the component is added; later fits happen on a world
 * tick if the safe area has changed. The screen is shared static state, so each case restores it
 * on leaving.
 */
#include "services/notch_fix.h"

#include <gtest/gtest.h>

#include "engine/world.h"

namespace {

using platform::Screen;
using platform::ScreenRect;

// Declared before the world in each scope, so it is destroyed after it and the panel does not
// outlive the size it was tested with.
struct ScreenReset {
    ~ScreenReset() { Screen::Set(1080, 1920); }
};

TEST(NotchFix, FitsThePanelToTheSafeArea) {
    struct Case {
        float width, height;
        ScreenRect safe;
        engine::Vec2 min, max;
    };
    // The lower anchor is the area's origin over the screen size, the upper one its far edge. In
    // the last case x runs from 120 / 2400 = 0.05 to (120 + 2160) / 2400 = 0.95, and the top is
    // (60 + 1020) / 1080 = 1.
    const Case cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}, {0, 0}, {1, 1}},
        {1080, 2400, {0, 0, 1080, 2280}, {0, 0}, {1, 0.95f}},
        {2400, 1080, {120, 60, 2160, 1020}, {0.05f, 60.f / 1080}, {0.95f, 1}},
    };
    for (const auto& c : cases) {
        ScreenReset reset;
        Screen::Set(c.width, c.height, c.safe);
        engine::World world;
        auto& panel = world.Root().AddChild("Panel");
        auto& fix = panel.AddComponent<Tolvo::NotchFix>();
        EXPECT_FLOAT_EQ(panel.rect.anchorMin.x, c.min.x);
        EXPECT_FLOAT_EQ(panel.rect.anchorMin.y, c.min.y);
        EXPECT_FLOAT_EQ(panel.rect.anchorMax.x, c.max.x);
        EXPECT_FLOAT_EQ(panel.rect.anchorMax.y, c.max.y);
        EXPECT_EQ(fix.LastSafeArea, c.safe);
    }
}

TEST(NotchFix, RefitsOnlyWhenTheSafeAreaChanges) {
    ScreenReset reset;
    engine::World world;
    auto& panel = world.Root().AddChild("Panel");
    panel.AddComponent<Tolvo::NotchFix>();
    panel.rect.anchorMin = {0.3f, 0.3f};  // moved by something else: left alone while nothing changes
    world.Tick(0.02);
    EXPECT_FLOAT_EQ(panel.rect.anchorMin.x, 0.3f);
    Screen::Set(1920, 1080, {0, 0, 1800, 1080});  // rotated, with a cut-out on the right
    world.Tick(0.02);
    EXPECT_FLOAT_EQ(panel.rect.anchorMin.x, 0);
    // The fit uses the new width: 1800 / 1920 = 0.9375.
    EXPECT_FLOAT_EQ(panel.rect.anchorMax.x, 0.9375f);
    EXPECT_FLOAT_EQ(panel.rect.anchorMax.y, 1);
}

// Dividing by a zero width or height would give anchors that are not numbers, so such a screen
// must leave the earlier ones in place.
TEST(NotchFix, AScreenWithoutSizeKeepsTheLastFit) {
    ScreenReset reset;
    engine::World world;
    auto& panel = world.Root().AddChild("Panel");
    panel.AddComponent<Tolvo::NotchFix>();
    Screen::Set(0, 0, {0, 0, 0, 0});
    world.Tick(0.02);
    EXPECT_FLOAT_EQ(panel.rect.anchorMax.x, 1);
    EXPECT_FLOAT_EQ(panel.rect.anchorMax.y, 1);
}

}  // namespace
