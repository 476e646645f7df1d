/*
 * Opens the window and then its renderer, handing both back together, or nothing once a failure is
 * logged. The size and the stored full-screen choice are settled first, since creating the window
 * needs both; the screen report comes last because it reads the finished renderer's output.
 */
#include "frontend/window_setup.h"

#include <algorithm>
#include <string>

#include "core/player_settings.h"
#include "effects/screen_dpi.h"
#include "engine/log.h"
#include "frontend/app_icon.h"
#include "platform/screen.h"

namespace frontend {

namespace {

SDL_Point WindowSize(const WindowOptions& options) {
    // Both sizes must be positive; one given alone is ignored and the display decides.
    if (options.width > 0 && options.height > 0) return {options.width, options.height};
    // Stands in when the display's bounds can't be read: 1920 high gives a window 1728 high and
    // 972 wide.
    SDL_Rect usable{0, 0, 1080, 1920};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int h = std::max(480, static_cast<int>(static_cast<float>(usable.h) * 0.9f));
    return {h * 9 / 16, h};
}

// The desktop shows it in the task bar and the window switcher.
void SetIcon(SDL_Window* window) {
    // The window opens even when drawing the icon throws; the error is only logged.
    try {
        SDL_SetWindowIcon(window, RenderAppIcon(64).get());
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

}  // namespace

std::optional<GameWindow> OpenGameWindow(const WindowOptions& options) {
    // SDL reads this hint as each texture is created, so it is set before there is a renderer to
    // make any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    const SDL_Point size = WindowSize(options);
    GameWindow opened;
    if (options.fullscreen) PlayerSettings::SetFullscreen(true);  // asked once, kept as F11 would
    const bool fullscreen = PlayerSettings::Fullscreen();
    opened.window.reset(SDL_CreateWindow(
        "Dragonshaft", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)));
    if (!opened.window) {
        engine::Debug::LogError(std::string("No window: ") + SDL_GetError());
        return std::nullopt;
    }
    SDL_SetWindowMinimumSize(opened.window.get(), 270, 480);
    SetIcon(opened.window.get());
    opened.renderer = CreateWindowRenderer(opened.window.get(), RequestedRenderer(options.renderer));
    if (!opened.renderer.renderer) {
        engine::Debug::LogError(std::string("No renderer: ") + SDL_GetError());
        return std::nullopt;
    }
    engine::Debug::LogInfo("Drawing with the " + opened.renderer.name + " renderer");
    SDL_SetRenderDrawBlendMode(opened.renderer.renderer.get(), SDL_BLENDMODE_BLEND);
    ReportScreen(opened.window.get(), opened.renderer.renderer.get());
    return opened;
}

void ReportScreen(SDL_Window* window, SDL_Renderer* renderer) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    platform::Screen::Set(static_cast<float>(ow), static_cast<float>(oh));
    float ddpi = 0;
    // When the density can't be read, the one set earlier stays.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &ddpi, nullptr, nullptr) == 0) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        // Scales the density from window points to output pixels: 96 on an 800 point window with
        // 1600 pixels of output gives 192. The max keeps a zero width from dividing.
        ScreenDpi::Set(ddpi * static_cast<float>(ow) / static_cast<float>(std::max(1, ww)));
    }
}

}  // namespace frontend
