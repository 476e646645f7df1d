#pragma once
// The game in a window, and frames drawn offscreen. The only entry points of the front
// end; everything it draws comes from the world's node tree.
#include <filesystem>

#include "frontend/text_cache.h"

namespace engine {
class World;
}

namespace frontend {

struct WindowOptions {
    std::filesystem::path fontFile = TextCache::DefaultFontFile();  // also DRAGONSHAFT_FONT
    std::filesystem::path screenshotDir = ".";                      // F12 writes here
    int width = 0, height = 0;                                      // window size in screen points; 0 fits the display
};

// A video driver with a screen to open windows on (not the offscreen or dummy one).
bool HasDisplay();

// Runs frames until the window closes (World::Quit is called then) or the world asks to
// quit. Keys: M mutes and unmutes (kept in the preference store), F12 saves a PNG.
// Returns 0, or 1 when no window could be opened.
int RunWindow(engine::World& world, const WindowOptions& options = {});

// The current frame drawn with the software renderer into a PNG of width x height
// pixels; needs no display. Throws when the file cannot be written.
void RenderToPng(engine::World& world, const std::filesystem::path& file, int width = 1080, int height = 1920);

}  // namespace frontend
