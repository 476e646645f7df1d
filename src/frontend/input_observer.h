#pragma once
// Told what the player's input did, in layout coordinates (1080 x 1920, y up), once the
// game has had it: what a recorder of the game needs to play it again.
#include <filesystem>
#include <string_view>

#include "engine/math.h"

namespace frontend {

class InputObserver {
  public:
    virtual ~InputObserver() = default;

    virtual void Pressed(engine::Vec2 at) = 0;
    // A move of a press that counts as a drag; `scrolled` is how far it scrolled the list
    // under the press (reference pixels, positive shows later content), 0 when nothing.
    virtual void Dragged(engine::Vec2 at, float scrolled) = 0;
    // The end of a press; `tapped` when it tapped what it pressed, `heldClicks` when that
    // is a button held long enough to click again while held (so how long it was held counts).
    virtual void Released(engine::Vec2 at, bool tapped, bool heldClicks) = 0;
    // A wheel turn that scrolled the list or area at the point.
    virtual void Wheeled(engine::Vec2 at, float notches) = 0;
    virtual void ScreenshotSaved(const std::filesystem::path& file) = 0;
    // A key of the key router the game got, by its name (Escape, Tab, Return...).
    virtual void KeyPressed(std::string_view name) = 0;
};

}  // namespace frontend
