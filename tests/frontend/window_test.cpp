// The window's frame loop under SDL's offscreen driver: keys and quitting.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/player_settings.h"
#include "engine/node.h"
#include "engine/prefs.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "frame_image.h"
#include "frontend/frontend.h"
#include "frontend/sound_player.h"

namespace {

namespace fs = std::filesystem;

// Runs a script of frames from inside the loop: what a player would do at frame n.
class FrameScript final : public engine::Component {
  public:
    std::function<void(int frame)> onFrame;
    void Update(float) override { onFrame(++frames); }
    int frames = 0;
};

void PressKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

TEST(Window, TheOffscreenDriverIsNoDisplay) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_FALSE(frontend::HasDisplay());
}

TEST(Window, KeysMuteAndSaveAFrameAndTheLoopEndsWhenTheGameQuits) {
    const fs::path dir =
        fs::temp_directory_path() / ("ds_window_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::PreferenceStore prefs(dir / "prefs.json");
    engine::Prefs::Use(&prefs);

    engine::World world;
    engine::Node& box = world.Root().AddChild("Box");
    box.rect.sizeDelta = {600, 600};
    box.AddComponent<engine::Image>().color = {1, 0, 0, 1};
    auto& script = world.Root().AddChild("Script").AddComponent<FrameScript>();
    script.onFrame = [&world](int frame) {
        if (frame == 2) {
            PressKey(SDLK_m);
            PressKey(SDLK_F12);
        }
        if (frame == 6) world.Quit();
    };
    // The software renderer, drawing straight into the window: the offscreen driver's GL
    // path loads Mesa, whose own allocations the leak checker would report.
    SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
    SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    frontend::WindowOptions options;
    options.screenshotDir = dir / "shots";
    options.width = 270;
    options.height = 480;
    EXPECT_EQ(frontend::RunWindow(world, options), 0);

    EXPECT_EQ(script.frames, 6);
    EXPECT_EQ(prefs.GetInt(PlayerSettings::SoundMutedKey), 1) << "M mutes, and the setting is kept";
    ASSERT_TRUE(fs::exists(options.screenshotDir));
    int shots = 0;
    for (const auto& entry : fs::directory_iterator(options.screenshotDir)) {
        ++shots;
        const frametest::Surface frame = frametest::LoadPng(entry.path());
        ASSERT_TRUE(frame);
        const SDL_Color centre = frametest::PixelAt(frame.get(), frame->w / 2, frame->h / 2);
        EXPECT_GT(centre.r, 200);
        EXPECT_LT(centre.g, 40);
    }
    EXPECT_EQ(shots, 1);
    engine::Prefs::Use(nullptr);
    fs::remove_all(dir);
}

}  // namespace
