#pragma once
// The game in a window, and frames drawn offscreen. The only entry points of the front
// end; everything it draws comes from the world's node tree.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "frontend/renderer_choice.h"
#include "frontend/text_cache.h"

namespace engine {
class World;
}

namespace frontend {

class InputObserver;

// What a run of the window did, for benchmarks and tests.
struct WindowStats {
    std::string renderer;  // SDL's name of the renderer that drew
    int frames = 0;        // presented
    int drawn = 0;         // frames the scene was drawn for: none while the window is minimised or hidden
};

struct WindowOptions {
    std::filesystem::path fontFile = TextCache::DefaultFontFile();  // see ChooseFont
    std::filesystem::path screenshotDir = ".";                      // F12 writes here
    int width = 0, height = 0;                                      // window size in screen points; 0 fits the display
    bool fullscreen = false;                    // start in full screen (so does a player who left it so with F11)
    std::optional<RendererKind> renderer;       // unset: DRAGONSHAFT_RENDERER, else chosen by the machine
    int frameLimit = 0;                         // ends the run after so many frames; 0 runs until closed
    WindowStats* stats = nullptr;               // filled in when given
    std::function<void(int frames)> onPresent;  // after each presented frame, with the count so far
    std::function<void()> beforeQuit;           // when the window closes, before the game's quit save
    InputObserver* observer = nullptr;          // told of the player's input, when given
};

// A video driver with a screen to open windows on (not the offscreen or dummy one).
bool HasDisplay();

// A message box with an OK button, on a display; returns once the player has closed it.
void ShowError(const std::string& title, const std::string& message);

// Runs frames, about 60 a second, until the window closes, the frame limit is reached
// (World::Quit is called then) or the world asks to quit. Game time goes in steps of
// 1/60 s, as headless, and the pointer reaches the game between frames, as the
// automation's does. Keys: M mutes and unmutes (kept in the preference store), F11 and
// Alt+Enter switch full screen on and off (kept too), F12 saves a PNG. Minimised or hidden,
// the game plays on undrawn and the loop sleeps until an event or the next step. Returns
// 0, or 1 when no window could be opened or the font not read.
int RunWindow(engine::World& world, const WindowOptions& options = {});

// The current frame drawn with the software renderer into a PNG of width x height
// pixels; needs no display. Throws when the file cannot be written.
void RenderToPng(engine::World& world, const std::filesystem::path& file, int width = 1080, int height = 1920);

}  // namespace frontend
