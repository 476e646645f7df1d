#pragma once
// A scene renderer drawing into a surface in memory, for reading frames back pixel by pixel.
#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/world.h"
#include "frontend/canvas.h"
#include "frontend/scene_renderer.h"
#include "frontend/sdl_handles.h"
#include "frontend/text_cache.h"

namespace frametest {

struct SoftwareScene {
    SoftwareScene(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          canvas(renderer.get()),
          text(renderer.get(), frontend::TextCache::DefaultFontFile()),
          scene(canvas, text) {}
    void Draw(engine::World& world) {
        scene.Draw(world);
        SDL_RenderPresent(renderer.get());
    }

    // Fonts stay open until the text cache has gone: it is declared after this.
    struct Fonts {
        Fonts() { TTF_Init(); }
        ~Fonts() { TTF_Quit(); }
    } fonts;
    frontend::SurfacePtr surface;
    frontend::RendererPtr renderer;
    frontend::Canvas canvas;
    frontend::TextCache text;
    frontend::SceneRenderer scene;
};

}  // namespace frametest
