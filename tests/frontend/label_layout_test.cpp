// A label drawn by the renderer: a caption too long for one line takes two at its own size.
#include <SDL.h>
#include <gtest/gtest.h>

#include "../software_scene.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "frame_image.h"

namespace {

// The height in pixels of the rows that hold yellow glyph pixels.
int InkHeight(SDL_Surface* surface) {
    int top = -1, bottom = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            const SDL_Color c = frametest::PixelAt(surface, x, y);
            if (c.r > 150 && c.g > 150 && c.b < 80) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
        }
    return top < 0 ? 0 : bottom - top + 1;
}

TEST(LabelLayout, ACaptionTooLongForOneLineBreaksOntoTwoAtItsOwnSize) {
    // Half the reference size: the 32 px caption is 16 px high, its box 380 x 80.
    frametest::SoftwareScene out(540, 960);
    engine::World world;
    engine::Node& caption = world.Root().AddChild("Caption");
    caption.rect.sizeDelta = {760, 160};
    auto& label = caption.AddComponent<engine::Label>();
    label.text = "Watch a video and collect 100 times your income every second for 30 seconds";
    label.fontSize = 32;
    label.color = {1, 1, 0, 1};
    out.Draw(world);
    // One line of it would have to shrink to about 9 px; two lines keep 16 px letters.
    EXPECT_GT(InkHeight(out.surface.get()), 28);
}

}  // namespace
