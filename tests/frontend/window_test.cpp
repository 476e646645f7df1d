// The window's frame loop under SDL's offscreen driver: keys and quitting.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/player_settings.h"
#include "engine/node.h"
#include "engine/prefs.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "frame_image.h"
#include "frontend/frontend.h"
#include "frontend/sound_player.h"
#include "platform/screen.h"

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

SDL_Window* TheWindow() {
    for (Uint32 id = 1; id < 1000; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    ADD_FAILURE() << "no window open";
    return nullptr;
}

// Whether the one open window is in full screen.
bool FullScreen() {
    SDL_Window* window = TheWindow();
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SendWindowEvent(SDL_WindowEventID event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.windowID = SDL_GetWindowID(TheWindow());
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

// F11 and Alt+Enter switch full screen (the offscreen driver's display is larger than
// the window), the choice is kept, and the next window starts as it was left.
TEST(Window, FullScreenKeysSwitchItAndTheNextWindowStartsAsItWasLeft) {
    const fs::path dir = fs::temp_directory_path() /
                         ("ds_fullscreen_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::PreferenceStore prefs(dir / "prefs.json");
    engine::Prefs::Use(&prefs);
    SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
    SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    frontend::WindowOptions options;
    options.width = 270;
    options.height = 480;

    auto play = [&](const std::function<void(int frame)>& onFrame, int frames) {
        engine::World world;
        auto& script = world.Root().AddChild("Script").AddComponent<FrameScript>();
        script.onFrame = [&](int frame) {
            onFrame(frame);
            if (frame == frames) world.Quit();
        };
        EXPECT_EQ(frontend::RunWindow(world, options), 0);
    };
    auto pressAltEnter = [] {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_RETURN;
        e.key.keysym.mod = KMOD_LALT;
        SDL_PushEvent(&e);
    };
    std::vector<bool> full;  // the window's state before each key
    play(
        [&](int frame) {
            if (frame % 3 != 1) return;
            full.push_back(FullScreen());
            if (frame == 1 || frame == 7) PressKey(SDLK_F11);
            if (frame == 4) {
                EXPECT_TRUE(PlayerSettings::Fullscreen());
                pressAltEnter();
            }
            if (frame == 7) {
                EXPECT_FALSE(PlayerSettings::Fullscreen());
            }
        },
        10);
    EXPECT_EQ(full, (std::vector<bool>{false, true, false, true})) << "F11, Alt+Enter, F11";
    EXPECT_GT(platform::Screen::Width(), 270) << "the game lays out for the whole screen";
    EXPECT_EQ(prefs.GetInt(PlayerSettings::FullscreenKey), 1) << "kept";

    bool startedFull = false;
    play([&](int frame) { startedFull = frame == 1 ? FullScreen() : startedFull; }, 2);
    EXPECT_TRUE(startedFull) << "starts as it was left";
    engine::Prefs::Use(nullptr);
    fs::remove_all(dir);
}

// Minimised or hidden, the window draws and presents nothing while the game goes on step by
// step; shown again, it draws every frame.
TEST(Window, UnseenItDrawsNothingAndTheGamePlaysOn) {
    struct Case {
        const char* name;
        std::function<void()> hide, show;
    };
    const Case cases[] = {
        {"minimised", [] { SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED); },
         [] { SendWindowEvent(SDL_WINDOWEVENT_RESTORED); }},
        {"hidden", [] { SDL_HideWindow(TheWindow()); }, [] { SDL_ShowWindow(TheWindow()); }},
    };
    SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
    SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        auto& script = world.Root().AddChild("Script").AddComponent<FrameScript>();
        script.onFrame = [&](int step) {
            if (step == 10) c.hide();
            if (step == 40) c.show();
            if (step == 60) world.Quit();
        };
        std::vector<int> presentedAt;  // the game step of each presented frame
        frontend::WindowStats stats;
        frontend::WindowOptions options;
        options.width = 270;
        options.height = 480;
        options.stats = &stats;
        options.onPresent = [&](int) { presentedAt.push_back(script.frames); };
        EXPECT_EQ(frontend::RunWindow(world, options), 0);

        EXPECT_EQ(script.frames, 60) << "the game went on";
        ASSERT_FALSE(presentedAt.empty());
        EXPECT_EQ(presentedAt.back(), 60);
        // A late frame runs several steps: the one the window was hidden in may still show.
        const auto unseen =
            std::count_if(presentedAt.begin(), presentedAt.end(), [](int step) { return step > 10 && step <= 40; });
        EXPECT_LE(unseen, 1) << "frames presented while unseen";
        EXPECT_GT(std::count_if(presentedAt.begin(), presentedAt.end(), [](int step) { return step > 41; }), 0);
        EXPECT_EQ(stats.drawn, stats.frames) << "every drawn frame presented, none drawn unseen";
    }
}

}  // namespace
