#include "frontend/frontend.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "effects/pointer_input.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/quit_signal.h"
#include "engine/world.h"
#include "frontend/canvas.h"
#include "frontend/font_choice.h"
#include "frontend/frame_pacer.h"
#include "frontend/frame_steps.h"
#include "frontend/input_observer.h"
#include "frontend/player_pointer.h"
#include "frontend/scene_renderer.h"
#include "frontend/screenshot.h"
#include "frontend/sdl_session.h"
#include "frontend/sound_player.h"
#include "frontend/window_input.h"
#include "frontend/window_setup.h"
#include "kit/sound_manager.h"

namespace frontend {

namespace {

constexpr double kFramesPerSecond = 60;
// A tenth of a second: a longer stall counts as that much game time, not a jump.
constexpr int kMostStepsAFrame = 6;

void SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& dir, InputObserver* observer) {
    try {
        // The game's own folder for them; a file the automation names goes only where it says.
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const auto file = ScreenshotName(dir);
        SaveSurface(ReadBack(renderer).get(), file);
        engine::Debug::Log("Screenshot saved: " + file.string());
        if (observer) observer->ScreenshotSaved(file);
    } catch (const std::exception& ex) {
        engine::Debug::LogError(ex.what());
    }
}

// The frame loop of an open window: events, the game's frame (which draws), presenting,
// and waiting for the next frame's turn.
bool RunFrames(engine::World& world, const GameWindow& opened, const WindowOptions& options) {
    SDL_Renderer* renderer = opened.renderer.renderer.get();
    TtfSession ttf;
    Canvas canvas(renderer);
    TextCache text(renderer, options.fontFile);
    if (!text.Ready()) {  // labels must never go blank while the game runs on
        const std::string problem =
            options.fontFile.empty() ? ChooseFont({}).problem : "cannot read the font " + options.fontFile.string();
        engine::Debug::LogError(problem);
        ShowError("Dragonshaft could not start", problem);
        return false;
    }
    SceneRenderer scene(canvas, text);
    // Only the software renderer's window surface keeps its pixels after presenting.
    scene.SetRetained(opened.renderer.name == "software");
    // Between frames, as the automation's taps: the game gets an input at the game time
    // the player gave it, and a replay of it at that time plays out the same.
    PlayerPointer pointer(world, [](std::function<void()> event) { event(); });
    pointer.Observe(options.observer);
    // Opens the audio device and makes the clips in the background: the first frame
    // does not wait for them.
    SoundPlayer sound(SoundPlayer::GameClips());
    SoundManager::sink = [&sound](const std::string& clip) { sound.Play(clip); };
    // Steps that make up for a late frame are not drawn: only the last shows.
    bool drawStep = true;
    world.SetDrawHook([&scene, &pointer, &drawStep](engine::World& w) {
        if (!drawStep) return;
        scene.SetPressed(pointer.Pressed());
        scene.Draw(w);
    });
    WindowInput input(opened.window.get(), renderer, pointer, sound);
    FramePacer pacer(kFramesPerSecond);
    WindowStats stats{opened.renderer.name, 0};

    FrameSteps steps(1.0 / kFramesPerSecond, kMostStepsAFrame);

    auto last = std::chrono::steady_clock::now();
    // A quit signal closes the window as its close button does.
    while (!world.QuitRequested() && engine::quit_signal::Received() == 0 && input.Pump()) {
        const auto now = std::chrono::steady_clock::now();
        const int due = steps.Due(std::chrono::duration<double>(now - last).count());
        last = now;
        if (due == 0) {  // ahead of time: nothing new to show yet
            pacer.Wait();
            continue;
        }
        if (input.TakeRepaintRequest()) scene.RepaintWhole();
        for (int i = 1; i <= due && !world.QuitRequested(); ++i) {
            drawStep = i == due;
            world.Tick(steps.Step());
        }
        // Read before presenting: the back buffer is undefined afterwards.
        if (input.TakeScreenshotRequest()) SaveScreenshot(renderer, options.screenshotDir, options.observer);
        SDL_RenderPresent(renderer);
        ++stats.frames;
        if (options.onPresent) options.onPresent(stats.frames);
        if (stats.frames == options.frameLimit) break;
        pacer.Wait();
    }
    if (!world.QuitRequested()) {
        if (options.beforeQuit) options.beforeQuit();
        world.Quit();
    }
    world.SetDrawHook({});
    SoundManager::sink = {};
    PointerInput::Current() = {};
    if (options.stats) *options.stats = stats;
    return true;
}

}  // namespace

bool HasDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool real = driver != "offscreen" && driver != "dummy" && driver != "evdev" && SDL_GetNumVideoDisplays() > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

void ShowError(const std::string& title, const std::string& message) {
    if (HasDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

void RenderToPng(engine::World& world, const std::filesystem::path& file, int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("screenshot size must be positive");
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target) throw std::runtime_error(std::string("screenshot surface: ") + SDL_GetError());
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    if (!renderer) throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    TtfSession ttf;
    {
        Canvas canvas(renderer.get());
        const FontChoice font = ChooseFont(engine::Application::PackagedPath());
        TextCache text(renderer.get(), font.file);
        if (!text.Ready())
            throw std::runtime_error(font.file.empty() ? font.problem : "cannot read the font " + font.file.string());
        SceneRenderer scene(canvas, text);
        scene.Draw(world);
        SDL_RenderPresent(renderer.get());
    }
    SaveSurface(target.get(), file);
}

int RunWindow(engine::World& world, const WindowOptions& options) {
    const SdlSession sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!sdl.Ok()) {
        engine::Debug::LogError("No window: " + sdl.Error());
        return 1;
    }
    const std::optional<GameWindow> opened = OpenGameWindow(options);
    if (!opened) return 1;
    return RunFrames(world, *opened, options) ? 0 : 1;
}

}  // namespace frontend
