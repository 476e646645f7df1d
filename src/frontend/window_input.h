#pragma once
// The window's events turned into the game's: the pointer through the router, the mute,
// full-screen and screenshot keys, the keyboard's and gamepads' playing keys through the key
// router, a resize reported to the layout, closing.
#include <SDL.h>

#include <memory>
#include <vector>

#include "frontend/affine.h"

namespace engine {
class World;
}

namespace frontend {

class InputObserver;
class PlayerPointer;
class SoundPlayer;

class WindowInput {
  public:
    WindowInput(engine::World& world, SDL_Window* window, SDL_Renderer* renderer, PlayerPointer& pointer,
                SoundPlayer& sound)
        : world_(world), window_(window), renderer_(renderer), pointer_(pointer), sound_(sound) {}

    // Told of the keys the game got; may be null.
    void Observe(InputObserver* observer) { observer_ = observer; }
    // Handles every waiting event; false once the window has been closed.
    bool Pump();
    // Whether F12 was pressed since the last call.
    bool TakeScreenshotRequest();
    // Whether the window's pixels may have been lost since the last call (resized, or the
    // renderer's targets reset), so the next frame must be painted whole.
    bool TakeRepaintRequest();

  private:
    void Handle(const SDL_Event& e);
    void ButtonDown(const SDL_MouseButtonEvent& e);
    void ButtonUp(const SDL_MouseButtonEvent& e);
    void Motion(const SDL_MouseMotionEvent& e);
    void Wheel(const SDL_MouseWheelEvent& e);
    void Key(const SDL_KeyboardEvent& e);
    void ToggleFullscreen();  // and keeps the choice for the next start
    void PadAdded(int deviceIndex);
    // Window points to output pixels (they differ on high-density displays).
    Point ToPixels(int x, int y) const;

    struct PadClose {
        void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
    };

    engine::World& world_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    PlayerPointer& pointer_;
    SoundPlayer& sound_;
    InputObserver* observer_ = nullptr;
    std::vector<std::unique_ptr<SDL_GameController, PadClose>> pads_;
    bool closed_ = false, screenshotWanted_ = false, repaintWanted_ = false;
};

}  // namespace frontend
