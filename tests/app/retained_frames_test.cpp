// The playfield drawn frame after frame by a retained renderer (painting only what changed)
// must look exactly like the same moment drawn from scratch.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../software_scene.h"
#include "app/automation_runner.h"
#include "app/game_session.h"
#include "engine/world.h"
#include "frontend/canvas.h"
#include "frontend/player_pointer.h"
#include "frontend/scene_renderer.h"
#include "frontend/screenshot.h"
#include "frontend/sdl_session.h"
#include "frontend/text_cache.h"

namespace {

namespace fs = std::filesystem;
// Both scenes are made at this size, and the pixel loop in ExpectSameAsFromScratch runs to it, so
// the two surfaces match row for row.
constexpr int kWidth = 540, kHeight = 960;

// One real game is driven by script while `kept` paints over its own previous frame; at chosen
// moments a throwaway scene draws the same world in full and the two surfaces are compared pixel
// by pixel.
class RetainedFrames : public ::testing::Test {
  protected:
    // The members, `session` among them, are already built when this body runs; the folder still
    // has to be emptied before Start, so that a save from an earlier run cannot be loaded.
    RetainedFrames() {
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        session.Start();
    }
    ~RetainedFrames() override { session.Quit(); }

    // Game frames at 60 a second, each drawn by the retained renderer.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // `kept` draws after each step instead of once at the end, so that leftovers of
            // skipped repainting can pile up and show in the comparison.
            session.Advance(1.0 / 60);
            kept.Draw(session.World());
        }
    }
    void Click(const std::string& path) {
        const auto answer = runner.Execute("click " + path);
        // A failed ASSERT returns from Click, not from the test that called it, which goes on with
        // its next line.
        ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    }
    // The moment drawn from scratch and compared with what the retained renderer shows.
    void ExpectSameAsFromScratch(const std::string& moment) {
        frametest::SoftwareScene scratch(kWidth, kHeight);
        scratch.scene.SetRetained(false);
        scratch.Draw(session.World());
        SDL_Surface* a = kept.surface.get();
        SDL_Surface* b = scratch.surface.get();
        long differing = 0;
        int firstX = -1, firstY = -1;
        for (int y = 0; y < kHeight; ++y) {
            // The pitch is in bytes and may exceed the width of the pixels, so each row is found
            // from its own surface's pitch before the cast to 32-bit pixels.
            const auto* rowA = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
            const auto* rowB = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
            // The counter goes up only on a differing pixel, so the position is stored at the
            // first one, in reading order, and counting goes on.
            for (int x = 0; x < kWidth; ++x)
                if (rowA[x] != rowB[x] && differing++ == 0) firstX = x, firstY = y;
        }
        if (differing > 0) {
            frontend::SaveSurface(a, dataDir / (moment + "-retained.png"));
            frontend::SaveSurface(b, dataDir / (moment + "-scratch.png"));
        }
        EXPECT_EQ(differing, 0) << moment << ": first at " << firstX << "," << firstY << "; both frames in " << dataDir;
    }

    // The order of these members matters: `session` is built from dataDir, and `runner` from
    // `session`.
    fs::path dataDir = fs::path(DS_BINARY_DIR) / "tmp" / "retained_frames";
    GameSession session{{dataDir, DS_PACKAGED_DIR, 11, true}};
    AutomationRunner runner{session};
    frontend::TtfSession ttf;
    frametest::SoftwareScene kept{kWidth, kHeight};  // retained: paints only what changed
};

TEST_F(RetainedFrames, ScriptedMomentsMatchTheFrameDrawnFromScratch) {
    const std::string floor = "Playfield/Shaft/Floors/3/";
    const long whole = long{kWidth} * kHeight;

    Frames(30);
    ExpectSameAsFromScratch("loader");
    Frames(200);
    ExpectSameAsFromScratch("playfield");
    // One more frame with no input before it, so the limit of 259200 pixels (half of 540 x 960)
    // tests a quiet moment.
    Frames(1);
    EXPECT_LT(kept.scene.PaintedPixels(), whole / 2) << "a quiet frame paints only what changed";

    Click(floor + "UnlockButtons/BtnUnlock");
    Frames(20);
    ExpectSameAsFromScratch("floor-unlocked");
    Click(floor + "Container/BtnBuy");
    Frames(3);
    ExpectSameAsFromScratch("shop-opening");
    Frames(40);
    ExpectSameAsFromScratch("shop-open");
    Click("Playfield/UiCanvas/PanelDragon/Window/Scroller/Content/Cell0/BtnBuy");
    Frames(60);
    ExpectSameAsFromScratch("creature-bought");
    Click(floor + "Container/DragonHolder/Dragon");
    Frames(90);
    ExpectSameAsFromScratch("creature-working");
    // The comparison just above drew with its own scene, so this still reads the count of `kept`.
    const long working = kept.scene.PaintedPixels();
    EXPECT_GT(working, 0) << "the working creature moves";
    EXPECT_LT(working, whole / 2);

    // The shaft scrolled by the wheel, drawn while it glides.
    frontend::PlayerPointer pointer(session.World(), [](std::function<void()> event) { event(); });
    pointer.SetOutputSize(kWidth, kHeight);
    pointer.Wheel({kWidth / 2.0f, kHeight * 0.6f}, -2);
    // Four frames are about 0.07 seconds, which catches the shaft in motion; the 60 after them
    // give it a further second to come to rest.
    Frames(4);
    ExpectSameAsFromScratch("scrolling");
    Frames(60);
    ExpectSameAsFromScratch("scrolled");
}

}  // namespace
