#include "frontend/frontend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string>

#include "effects/pointer_input.h"
#include "effects/screen_dpi.h"
#include "engine/log.h"
#include "engine/world.h"
#include "frontend/canvas.h"
#include "frontend/layout.h"
#include "frontend/pointer_router.h"
#include "frontend/scene_renderer.h"
#include "frontend/sdl_handles.h"
#include "frontend/sound_player.h"
#include "frontend/text_cache.h"
#include "kit/sound_manager.h"
#include "platform/screen.h"

namespace frontend {

namespace {

// SDL_ttf counts its users; each drawing session opens and closes it once.
struct TtfSession {
    TtfSession() { ok = TTF_Init() == 0; }
    ~TtfSession() {
        if (ok) TTF_Quit();
    }
    bool ok = false;
};

void SaveSurface(SDL_Surface* surface, const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(surface, file.c_str()) != 0)
        throw std::runtime_error("screenshot " + file.string() + ": " + IMG_GetError());
}

// The renderer's output read back into a surface.
SurfacePtr ReadBack(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!shot || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0)
        throw std::runtime_error(std::string("screenshot: ") + SDL_GetError());
    return shot;
}

std::filesystem::path ScreenshotName(const std::filesystem::path& dir) {
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::filesystem::path file = dir / ("dragonshaft-" + std::string(stamp) + ".png");
    for (int i = 2; std::filesystem::exists(file); ++i)
        file = dir / ("dragonshaft-" + std::string(stamp) + "-" + std::to_string(i) + ".png");
    return file;
}

// Window points to output pixels (they differ on high-density displays).
Point ToPixels(SDL_Window* window, SDL_Renderer* renderer, int x, int y) {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    return {static_cast<float>(x) * static_cast<float>(ow) / static_cast<float>(std::max(1, ww)),
            static_cast<float>(y) * static_cast<float>(oh) / static_cast<float>(std::max(1, wh))};
}

void ReportScreen(SDL_Window* window, SDL_Renderer* renderer) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    platform::Screen::Set(static_cast<float>(ow), static_cast<float>(oh));
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &ddpi, nullptr, nullptr) == 0) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        ScreenDpi::Set(ddpi * static_cast<float>(ow) / static_cast<float>(std::max(1, ww)));
    }
}

}  // namespace

bool HasDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool real = driver != "offscreen" && driver != "dummy" && driver != "evdev" && SDL_GetNumVideoDisplays() > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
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
        TextCache text(renderer.get(), TextCache::DefaultFontFile());
        SceneRenderer scene(canvas, text);
        scene.Draw(world);
        SDL_RenderPresent(renderer.get());
    }
    SaveSurface(target.get(), file);
}

int RunWindow(engine::World& world, const WindowOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Debug::LogError(std::string("No window: ") + SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    int w = options.width, h = options.height;
    if (w <= 0 || h <= 0) {
        SDL_Rect usable{0, 0, 1080, 1920};
        SDL_GetDisplayUsableBounds(0, &usable);
        h = std::max(480, static_cast<int>(static_cast<float>(usable.h) * 0.9f));
        w = h * 9 / 16;
    }
    WindowPtr window(SDL_CreateWindow("Dragonshaft", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        engine::Debug::LogError(std::string("No window: ") + SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_SetWindowMinimumSize(window.get(), 270, 480);
    RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        engine::Debug::LogError(std::string("No renderer: ") + SDL_GetError());
        window.reset();
        SDL_Quit();
        return 1;
    }
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    ReportScreen(window.get(), renderer.get());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

    {
        TtfSession ttf;
        Canvas canvas(renderer.get());
        TextCache text(renderer.get(), options.fontFile);
        SceneRenderer scene(canvas, text);
        PointerRouter pointer;
        SoundPlayer sound(SoundPlayer::GameClips());
        SoundManager::sink = [&sound](const std::string& clip) { sound.Play(clip); };
        world.SetDrawHook([&scene, &pointer](engine::World& w) {
            scene.SetPressed(pointer.Pressed());
            scene.Draw(w);
        });

        auto last = std::chrono::steady_clock::now();
        bool running = true, shotWanted = false;
        while (running && !world.QuitRequested()) {
            PointerInput& input = PointerInput::Current();
            input.pressedThisFrame = false;
            const float unit = ScreenMap(canvas.Width(), canvas.Height()).a;
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                switch (e.type) {
                    case SDL_QUIT: running = false; break;
                    case SDL_WINDOWEVENT:
                        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ReportScreen(window.get(), renderer.get());
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                        if (e.button.button == SDL_BUTTON_LEFT) {
                            const Point p = ToPixels(window.get(), renderer.get(), e.button.x, e.button.y);
                            pointer.Down(p, scene.HitAreas(), unit);
                            input = {true, true, {p.x, static_cast<float>(canvas.Height()) - p.y, 0}};
                        }
                        break;
                    case SDL_MOUSEMOTION: {
                        const Point p = ToPixels(window.get(), renderer.get(), e.motion.x, e.motion.y);
                        pointer.Move(p, world);
                        input.position = {p.x, static_cast<float>(canvas.Height()) - p.y, 0};
                        break;
                    }
                    case SDL_MOUSEBUTTONUP:
                        if (e.button.button == SDL_BUTTON_LEFT) {
                            pointer.Up(ToPixels(window.get(), renderer.get(), e.button.x, e.button.y), scene.HitAreas(),
                                       world);
                            input.held = false;
                        }
                        break;
                    case SDL_MOUSEWHEEL: {
                        int mx = 0, my = 0;
                        SDL_GetMouseState(&mx, &my);
                        pointer.Wheel(e.wheel.preciseY, ToPixels(window.get(), renderer.get(), mx, my),
                                      scene.HitAreas(), world);
                        break;
                    }
                    case SDL_KEYDOWN:
                        if (e.key.repeat) break;
                        if (e.key.keysym.sym == SDLK_m) sound.SetMuted(!sound.Muted());
                        if (e.key.keysym.sym == SDLK_F12) shotWanted = true;
                        break;
                    default: break;
                }
            }
            if (!running) break;
            const auto now = std::chrono::steady_clock::now();
            // A stalled frame (a dragged window) counts as a short one, not a jump.
            const double dt = std::min(0.1, std::chrono::duration<double>(now - last).count());
            last = now;
            world.Tick(dt);
            if (shotWanted) {
                // Read before presenting: the back buffer is undefined afterwards.
                shotWanted = false;
                try {
                    const auto file = ScreenshotName(options.screenshotDir);
                    SaveSurface(ReadBack(renderer.get()).get(), file);
                    engine::Debug::Log("Screenshot saved: " + file.string());
                } catch (const std::exception& ex) {
                    engine::Debug::LogError(ex.what());
                }
            }
            SDL_RenderPresent(renderer.get());
            if (!vsync) {
                // Without vsync, keep to about 60 frames a second rather than spin.
                const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - now).count();
                if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
            }
        }
        if (!world.QuitRequested()) world.Quit();
        world.SetDrawHook({});
        SoundManager::sink = {};
        PointerInput::Current() = {};
    }
    renderer.reset();
    window.reset();
    SDL_Quit();
    return 0;
}

}  // namespace frontend
