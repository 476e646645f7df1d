#pragma once
// Reading back drawn frames in tests: pixels of a PNG or of a software-rendered surface.
#include <SDL.h>

#include <filesystem>
#include <memory>

namespace frametest {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface LoadPng(const std::filesystem::path& file);  // as ARGB8888, or null
SDL_Color PixelAt(SDL_Surface* surface, int x, int y);
// How many distinct colours a region holds (a blank region holds one).
int DistinctColours(SDL_Surface* surface, SDL_Rect region);

}  // namespace frametest
