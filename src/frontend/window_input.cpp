/*
 * Drains SDL's event queue once per Pump and passes each event on to the pointer, the keys, the
 * sound or the window state. Mouse positions go through ToPixels first, so the pointer works in
 * the renderer's output pixels. Screenshot and repaint wishes are only noted as flags here, for
 * the frame code to collect after Pump.
 */
#include "frontend/window_input.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/player_settings.h"
#include "engine/log.h"
#include "frontend/key_input.h"
#include "frontend/player_pointer.h"
#include "frontend/sound_player.h"
#include "frontend/window_setup.h"

namespace frontend {

bool WindowInput::Pump() {
    pointer_.FrameSeen();
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // Set before the events are handled, so the presses below are interpreted against the current
    // size.
    pointer_.SetOutputSize(ow, oh);
    SDL_Event e;
    while (!closed_ && SDL_PollEvent(&e)) Handle(e);
    // Closing is final: the remaining events stay queued, and later calls return false without
    // polling.
    return !closed_;
}

// Reading clears the flag, so several requests between two reads yield one screenshot.
bool WindowInput::TakeScreenshotRequest() { return std::exchange(screenshotWanted_, false); }

bool WindowInput::TakeRepaintRequest() { return std::exchange(repaintWanted_, false); }

void WindowInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                ReportScreen(window_, renderer_);
                repaintWanted_ = true;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        // A reset loses what was drawn into render targets, so the whole scene has to be painted
        // again.
        case SDL_RENDER_DEVICE_RESET: repaintWanted_ = true; break;
        case SDL_MOUSEBUTTONDOWN: ButtonDown(e.button); break;
        case SDL_MOUSEBUTTONUP: ButtonUp(e.button); break;
        case SDL_MOUSEMOTION: Motion(e.motion); break;
        case SDL_MOUSEWHEEL: Wheel(e.wheel); break;
        case SDL_KEYDOWN: Key(e.key); break;
        // For this event `which` is a device index, as SDL_GameControllerOpen expects; in other
        // controller events it is an instance id.
        case SDL_CONTROLLERDEVICEADDED: PadAdded(e.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN: HandleKeyEvent(world_, e, observer_); break;
        default: break;
    }
}

void WindowInput::ButtonDown(const SDL_MouseButtonEvent& e) {
    sound_.OpenHere();  // where the sound waits for the player's first press
    if (e.button == SDL_BUTTON_LEFT) pointer_.Down(ToPixels(e.x, e.y));
}

void WindowInput::ButtonUp(const SDL_MouseButtonEvent& e) {
    if (e.button == SDL_BUTTON_LEFT) pointer_.Up(ToPixels(e.x, e.y));
}

void WindowInput::Motion(const SDL_MouseMotionEvent& e) { pointer_.Move(ToPixels(e.x, e.y)); }

void WindowInput::Wheel(const SDL_MouseWheelEvent& e) {
    int mx = 0, my = 0;
    // The position is asked for separately and is in window units like the button events, so it
    // needs the same conversion.
    SDL_GetMouseState(&mx, &my);
    pointer_.Wheel(ToPixels(mx, my), e.preciseY);
}

void WindowInput::Key(const SDL_KeyboardEvent& e) {
    SDL_Event event{};
    event.key = e;
    // The game's keys come first, and one it handles never reaches the shortcuts below. Repeats
    // stop here too; otherwise holding F11 or M would keep flipping the setting.
    if (HandleKeyEvent(world_, event, observer_) || e.repeat) return;
    if (e.keysym.sym == SDLK_F11 || (e.keysym.sym == SDLK_RETURN && (e.keysym.mod & KMOD_ALT) != 0)) {
        ToggleFullscreen();
        return;
    }
    if (e.keysym.sym == SDLK_m) sound_.SetMuted(!sound_.Muted());
    if (e.keysym.sym == SDLK_F12) screenshotWanted_ = true;
}

void WindowInput::PadAdded(int deviceIndex) {
    // SDL sends button events only for opened controllers, so the handle is kept in `pads_`.
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex))
        pads_.emplace_back(pad);
    else
        engine::Debug::LogWarning(std::string("Gamepad: ") + SDL_GetError());
}

void WindowInput::ToggleFullscreen() {
    const bool now = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    // On failure the function leaves early, so the saved preference changes only when the window
    // did.
    if (SDL_SetWindowFullscreen(window_, now ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        engine::Debug::LogWarning(std::string("Full screen: ") + SDL_GetError());
        return;
    }
    PlayerSettings::SetFullscreen(!now);
    ReportScreen(window_, renderer_);
    repaintWanted_ = true;
}

Point WindowInput::ToPixels(int x, int y) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // On a high-density screen the two sizes differ: x 100 in a window 800 wide with an output of
    // 1600 becomes 200. The lower bound of 1 prevents division by zero.
    return {static_cast<float>(x) * static_cast<float>(ow) / static_cast<float>(std::max(1, ww)),
            static_cast<float>(y) * static_cast<float>(oh) / static_cast<float>(std::max(1, wh))};
}

}  // namespace frontend
