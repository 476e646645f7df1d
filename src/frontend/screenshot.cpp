/*
 * Reads a renderer's output into a surface, writes surfaces as PNG files and finds a free file
 * name, with failures to read or write thrown as exceptions.
 */
#include "frontend/screenshot.h"

#include <SDL_image.h>

#include <ctime>
#include <stdexcept>
#include <string>

namespace frontend {

void SaveSurface(SDL_Surface* surface, const std::filesystem::path& file) {
    if (IMG_SavePNG(surface, file.c_str()) != 0)
        throw std::runtime_error("screenshot " + file.string() + ": " + IMG_GetError());
}

SurfacePtr ReadBack(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    // The surface is tested first, as its pixels are used in the same condition. Both sides name
    // the same format, so the rows fit the surface's pitch.
    if (!shot || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0)
        throw std::runtime_error(std::string("screenshot: ") + SDL_GetError());
    return shot;
}

std::filesystem::path ScreenshotName(const std::filesystem::path& dir) {
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::filesystem::path file = dir / ("dragonshaft-" + std::string(stamp) + ".png");
    // A second shot within the same second gets "-2", a third "-3". The name is not reserved, so
    // save before asking for another.
    for (int i = 2; std::filesystem::exists(file); ++i)
        file = dir / ("dragonshaft-" + std::string(stamp) + "-" + std::to_string(i) + ".png");
    return file;
}

}  // namespace frontend
