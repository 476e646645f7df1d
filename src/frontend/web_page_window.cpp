/*
 * Holds the browser page's single window and drives its frames. StartPageWindow builds the
 * session, window, font and frames in that order, then stores them and registers PageFrame with
 * the browser. PageFrame runs one frame per call until the world is done, and PagePoint reads the
 * same stored window to convert coordinates.
 */
#include <emscripten.h>

#include <memory>
#include <optional>

#include "engine/log.h"
#include "frontend/layout.h"
#include "frontend/sdl_session.h"
#include "frontend/web_page.h"
#include "frontend/window_frames.h"

namespace frontend {

namespace {

// Everything the page's frames use; made once and kept for the page's life.
struct PageWindow {
    // Members are destroyed in reverse order, so the frames go before the text cache, the fonts
    // before SDL_ttf, and the window before SDL itself. A new member belongs after whatever it
    // uses.
    SdlSession sdl{SDL_INIT_VIDEO | SDL_INIT_EVENTS};
    WindowOptions options;
    std::optional<GameWindow> opened;
    std::optional<TtfSession> ttf;
    std::unique_ptr<TextCache> text;
    std::unique_ptr<WindowFrames> frames;
};

std::unique_ptr<PageWindow>& Page() {
    static std::unique_ptr<PageWindow> page;
    return page;
}

void PageFrame() {
    PageWindow& page = *Page();
    if (!page.frames || page.frames->Frame()) {
        // Skipped when the page's script has not set up the save object.
        EM_ASM(Module.dragonshaftSave && Module.dragonshaftSave.sync());
        return;
    }
    page.frames.reset();  // the world quit: its quit save is made here
    emscripten_cancel_main_loop();
}

}  // namespace

bool StartPageWindow(engine::World& world, WindowOptions options) {
    auto page = std::make_unique<PageWindow>();
    if (!page->sdl.Ok()) {
        engine::Debug::LogError("No window: " + page->sdl.Error());
        return false;
    }
    page->options = std::move(options);
    page->opened = OpenGameWindow(page->options);
    if (!page->opened) return false;
    page->ttf.emplace();
    page->text = std::make_unique<TextCache>(page->opened->renderer.renderer.get(), page->options.fontFile);
    if (!page->text->Ready()) {
        engine::Debug::LogError("cannot read the font " + page->options.fontFile.string());
        return false;
    }
    page->frames = std::make_unique<WindowFrames>(world, *page->opened, page->options, *page->text, false);
    // Stored before the loop is registered, since PageFrame dereferences it unchecked. Only the
    // pointer moves, so the references WindowFrames holds into the page stay valid.
    Page() = std::move(page);
    // 0: at the browser's animation frames; the game's steps follow real time as on the desktop.
    emscripten_set_main_loop(PageFrame, 0, 0);
    return true;
}

engine::Vec2 PagePoint(engine::Vec2 layout) {
    const PageWindow* page = Page().get();
    // Until a window is open, the point comes back unchanged.
    if (!page || !page->opened) return layout;
    int ow = 1, oh = 1, ww = 1, wh = 1;
    SDL_GetRendererOutputSize(page->opened->renderer.renderer.get(), &ow, &oh);
    SDL_GetWindowSize(page->opened->window.get(), &ww, &wh);
    const Point pixel = ScreenMap(ow, oh).Apply({layout.x, layout.y});
    // Output pixels become window units: with an output 1080 wide and a window 540 wide, pixel 800
    // becomes 400.
    return {pixel.x * static_cast<float>(ww) / static_cast<float>(ow),
            pixel.y * static_cast<float>(wh) / static_cast<float>(oh)};
}

}  // namespace frontend
