// The keys' focus is drawn: a ring just outside the focused node, on no other.
#include <SDL.h>
#include <gtest/gtest.h>

#include "../software_scene.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "frame_image.h"
#include "kit/key_router.h"

namespace {

TEST(FocusRing, ARingShowsJustOutsideTheFocusedButtonOnly) {
    // Half the reference size: a reference pixel is half an output pixel.
    frametest::SoftwareScene out(540, 960);
    engine::World world;
    std::vector<keys::Target> targets;
    for (const float x : {-250.0f, 250.0f}) {
        engine::Node& node = world.Root().AddChild(x < 0 ? "Left" : "Right");
        node.rect.anchoredPosition = {x, 0};
        node.rect.sizeDelta = {300, 200};
        node.AddComponent<engine::Image>().color = {0.2f, 0.4f, 1, 1};
        node.AddComponent<engine::Button>();
        targets.push_back({engine::Weak<engine::Node>(&node), {540 + x, 960}});
    }
    keys::Router::Press(world, keys::Key::Next, targets);  // the first: the left one
    ASSERT_EQ(keys::Router::Focused(), targets[0].node.Get());
    out.Draw(world);
    // 10 reference pixels above each button's top edge (y 860 from the top), at its middle.
    const auto above = [&](float x) {
        return frametest::PixelAt(out.surface.get(), static_cast<int>((540 + x) / 2), 425);
    };
    const SDL_Color ring = above(-250), none = above(250);
    const engine::Color want = frontend::SceneRenderer::kFocusColor;
    EXPECT_NEAR(ring.r, want.r * 255, 12);
    EXPECT_NEAR(ring.g, want.g * 255, 12);
    EXPECT_NEAR(ring.b, want.b * 255, 12);
    EXPECT_GT(std::abs(none.r - ring.r) + std::abs(none.g - ring.g) + std::abs(none.b - ring.b), 120);
    keys::Router::Clear();
}

}  // namespace
