#pragma once
// Frames saved as PNG files: the F12 key in the window and the offscreen screenshots.
#include <SDL.h>

#include <filesystem>

#include "frontend/sdl_handles.h"

namespace frontend {

// Throws when the file cannot be written.
void SaveSurface(SDL_Surface* surface, const std::filesystem::path& file);
// The renderer's output read back into a surface; throws when it cannot be read.
SurfacePtr ReadBack(SDL_Renderer* renderer);
// A file name in dir from the local time, not yet taken.
std::filesystem::path ScreenshotName(const std::filesystem::path& dir);

}  // namespace frontend
