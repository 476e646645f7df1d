/*
 * Runs the game in a window until its frame loop ends, or draws a single frame into a PNG file
 * without one. RunWindow starts SDL, opens the window and hands it to RunFrames, turning a failed
 * step into exit code 1, while RenderToPng throws instead. Neither goes on when the text cache is
 * not ready.
 */
#include "frontend/frontend.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/world.h"
#include "frontend/canvas.h"
#include "frontend/font_choice.h"
#include "frontend/frame_pacer.h"
#include "frontend/scene_renderer.h"
#include "frontend/screenshot.h"
#include "frontend/sdl_session.h"
#include "frontend/window_frames.h"
#include "frontend/window_setup.h"

namespace frontend {

namespace {

// The frame loop of an open window: a frame, then waiting for the next one's turn.
bool RunFrames(engine::World& world, const GameWindow& opened, const WindowOptions& options) {
    // Declared before the text cache so that it is destroyed after it.
    TtfSession ttf;
    TextCache text(opened.renderer.renderer.get(), options.fontFile);
    if (!text.Ready()) {  // labels must never go blank while the game runs on
        const std::string problem =
            options.fontFile.empty() ? ChooseFont({}).problem : "cannot read the font " + options.fontFile.string();
        engine::Debug::LogError(problem);
        ShowError("Dragonshaft could not start", problem);
        return false;
    }
    WindowFrames frames(world, opened, options, text, true);
    FramePacer pacer(kFramesPerSecond);
    while (frames.Frame()) {
        // While frames go unseen the pacer's schedule stands still. If the next Wait finds it more
        // than a period late, it restarts from the current time, so no burst of frames follows.
        if (frames.Seen())
            pacer.Wait();
        else
            frames.WaitForNextStep();
    }
    // Left untouched when the font check above fails.
    if (options.stats) *options.stats = frames.Stats();
    return true;
}

}  // namespace

bool HasDisplay() {
    // SDL counts subsystem starts, so the matching quit below leaves video running for a window
    // that is already open.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // The named drivers can start without a screen, so a successful start alone does not prove
    // there is one.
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
        // Finishes any queued drawing, so the surface holds the whole picture before it is saved.
        SDL_RenderPresent(renderer.get());
    }
    SaveSurface(target.get(), file);
}

int RunWindow(engine::World& world, const WindowOptions& options) {
    const SdlSession sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    if (!sdl.Ok()) {
        engine::Debug::LogError("No window: " + sdl.Error());
        return 1;
    }
    // Declared after the session, so the window is released before SDL shuts down.
    const std::optional<GameWindow> opened = OpenGameWindow(options);
    if (!opened) return 1;
    return RunFrames(world, *opened, options) ? 0 : 1;
}

}  // namespace frontend
