#pragma once
// The game's icon, drawn by its own art: the first creature under the sky, on a rounded
// square. For the window and for the icon files a desktop shows in its menus.
#include "frontend/sdl_handles.h"

namespace frontend {

// A size x size picture with transparent corners; throws when SDL cannot make it.
SurfacePtr RenderAppIcon(int size);

}  // namespace frontend
