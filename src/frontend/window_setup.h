#pragma once
// Opening the game's window and its renderer, and telling the game the screen's size.
#include <SDL.h>

#include <optional>

#include "frontend/frontend.h"
#include "frontend/renderer_choice.h"
#include "frontend/sdl_handles.h"

namespace frontend {

struct GameWindow {
    WindowPtr window;
    WindowRenderer renderer;  // destroyed before the window
};

// The window at the options' size (or fitted to the display) with its renderer; nothing,
// with the reason logged, when either cannot be made. Needs SDL's video started.
std::optional<GameWindow> OpenGameWindow(const WindowOptions& options);

// The output's size in pixels and its density, for the game's layout.
void ReportScreen(SDL_Window* window, SDL_Renderer* renderer);

}  // namespace frontend
