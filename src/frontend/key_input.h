#pragma once
// Keys and gamepad buttons to the key router, with what a tap would reach now: the window
// and the automation both press keys here.
#include <SDL.h>

#include <optional>
#include <vector>

#include "kit/key_router.h"

namespace engine {
class World;
}

namespace frontend {

// The router's key for a keyboard or game-controller event; none for every other event
// (M, F11, F12 and Space keep their own meaning). Escape, Backspace and the Back key
// close; Tab and Shift+Tab, the arrows and the d-pad move; Return and A press; B closes.
std::optional<keys::Key> KeyOf(const SDL_Event& event);
// Every button and tappable a tap at its centre would reach now.
std::vector<keys::Target> Reachable(engine::World& world);
class InputObserver;

// Whether the key went to the game (not to an overlay of a service).
bool PressKey(engine::World& world, keys::Key key);
// KeyOf, then PressKey, telling the observer (when given) of a key the game got; whether
// the event was a key of the router.
bool HandleKeyEvent(engine::World& world, const SDL_Event& event, InputObserver* observer = nullptr);

}  // namespace frontend
