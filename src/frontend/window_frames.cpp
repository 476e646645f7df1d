#include "frontend/window_frames.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "effects/pointer_input.h"
#include "engine/log.h"
#include "engine/quit_signal.h"
#include "engine/world.h"
#include "frontend/input_observer.h"
#include "frontend/screenshot.h"
#include "kit/sound_manager.h"

namespace frontend {

namespace {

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

}  // namespace

WindowFrames::WindowFrames(engine::World& world, const GameWindow& opened, const WindowOptions& options,
                           TextCache& text, bool soundInBackground)
    : world_(world),
      options_(options),
      renderer_(opened.renderer.renderer.get()),
      canvas_(renderer_),
      scene_(canvas_, text),
      // Between frames, as the automation's taps: the game gets an input at the game time
      // the player gave it, and a replay of it at that time plays out the same.
      pointer_(world, [](std::function<void()> event) { event(); }),
      // The clips are made where the device opens: the first frame does not wait for them.
      sound_(SoundPlayer::GameClips(), soundInBackground),
      input_(world, opened.window.get(), renderer_, pointer_, sound_),
      visibility_(opened.window.get()),
      steps_(1.0 / kFramesPerSecond, kMostStepsAFrame),
      stats_{opened.renderer.name, 0, 0},
      last_(std::chrono::steady_clock::now()) {
    // Only the software renderer's window surface keeps its pixels after presenting.
    scene_.SetRetained(opened.renderer.name == "software");
    pointer_.Observe(options.observer);
    input_.Observe(options.observer);
    SoundManager::sink = [this](const std::string& clip) { sound_.Play(clip); };
    // Steps that make up for a late frame are not drawn: only the last shows.
    world_.SetDrawHook([this](engine::World& w) {
        if (!drawStep_) return;
        scene_.SetPressed(pointer_.Pressed());
        scene_.Draw(w);
        ++stats_.drawn;
    });
}

WindowFrames::~WindowFrames() {
    if (!world_.QuitRequested()) {
        if (options_.beforeQuit) options_.beforeQuit();
        world_.Quit();
    }
    world_.SetDrawHook({});
    SoundManager::sink = {};
    PointerInput::Current() = {};
}

bool WindowFrames::Frame() {
    // A quit signal closes the window as its close button does.
    if (world_.QuitRequested() || engine::quit_signal::Received() != 0 || !input_.Pump()) return false;
    const auto now = std::chrono::steady_clock::now();
    const int due = steps_.Due(std::chrono::duration<double>(now - last_).count());
    last_ = now;
    if (due == 0) return true;  // ahead of time: nothing new to show yet
    // Both taken: either means the window's pixels are gone.
    if (input_.TakeRepaintRequest() | visibility_.TakeShownAgain()) scene_.RepaintWhole();
    const bool seen = visibility_.Seen();
    for (int i = 1; i <= due && !world_.QuitRequested(); ++i) {
        drawStep_ = seen && i == due;
        world_.Tick(steps_.Step());
    }
    if (!seen) return true;
    // Read before presenting: the back buffer is undefined afterwards.
    if (input_.TakeScreenshotRequest()) SaveScreenshot(renderer_, options_.screenshotDir, options_.observer);
    SDL_RenderPresent(renderer_);
    ++stats_.frames;
    if (options_.onPresent) options_.onPresent(stats_.frames);
    return stats_.frames != options_.frameLimit;
}

void WindowFrames::WaitForNextStep() const {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(steps_.UntilNext() * 1000)));
}

}  // namespace frontend
