/*
 * Loads a PNG and samples its colours for the frame tests. PixelAt reads four bytes per pixel as
 * ARGB8888, the layout LoadPng converts to, so a surface from elsewhere must have that format too.
 */
#include "frame_image.h"

#include <SDL_image.h>

#include <set>

namespace frametest {

Surface LoadPng(const std::filesystem::path& file) {
    Surface loaded(IMG_Load(file.c_str()));
    if (!loaded) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
    // The pitch is in bytes and may include padding, so the row is found through a byte pointer.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    return {static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v),
            static_cast<Uint8>(v >> 24)};
}

int DistinctColours(SDL_Surface* surface, SDL_Rect region) {
    // Samples every second pixel both ways and ignores alpha.
    std::set<Uint32> seen;
    for (int y = region.y; y < region.y + region.h; y += 2)
        for (int x = region.x; x < region.x + region.w; x += 2) {
            const SDL_Color c = PixelAt(surface, x, y);
            seen.insert((Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b);
        }
    return static_cast<int>(seen.size());
}

}  // namespace frametest
