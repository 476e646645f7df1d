#pragma once
// The game in a browser page (the WebAssembly build only): the canvas as the window, its
// frames run from the page's animation frames, and the save folder kept in the browser's
// IndexedDB.
#include <functional>
#include <string>

#include "engine/math.h"
#include "frontend/frontend.h"

namespace engine {
class World;
}

namespace frontend {

// Mounts `folder` on IndexedDB and fills it with what the page saved there before, then
// calls `ready`. From then on every change under it (each commit, each preference file)
// is written back to IndexedDB after the frame that made it, and when the page is hidden.
void MountSaveFolder(const std::string& folder, std::function<void()> ready);

// Opens the canvas as the game's window and runs the world's frames for as long as the
// page lives. False, with the reason logged, when no window could be opened.
bool StartPageWindow(engine::World& world, WindowOptions options);

// A point of the layout (1080 x 1920, y up) in the canvas's CSS pixels from its top-left
// corner: where a pointer event on the page lands on it.
engine::Vec2 PagePoint(engine::Vec2 layout);

}  // namespace frontend
