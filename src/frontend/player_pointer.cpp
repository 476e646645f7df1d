/*
 * Carries window pointer events to the router, the effects' shared PointerInput state and an
 * optional observer, in that order. Presses, releases and wheel turns are resolved against a scene
 * map built at that moment, while moves go on with what the press took hold of. The output size
 * must match the window's, since hit areas, drag distances and the observer's layout points are
 * all derived from it.
 */
#include "frontend/player_pointer.h"

#include "effects/pointer_input.h"
#include "frontend/input_observer.h"
#include "frontend/layout.h"

namespace frontend {

namespace {
// The effects count pointer positions with y up from the output's bottom.
engine::Vec3 YUp(Point pixel, int height) { return {pixel.x, static_cast<float>(height) - pixel.y, 0}; }
}  // namespace

PlayerPointer::PlayerPointer(engine::World& world, PointerRouter::Deliver deliver)
    : world_(world),
      router_(std::move(deliver)),
      width_(static_cast<int>(kReferenceWidth)),
      height_(static_cast<int>(kReferenceHeight)) {}

void PlayerPointer::SetOutputSize(int width, int height) {
    width_ = width;
    height_ = height;
}

SceneMap PlayerPointer::Map() const { return SceneMap(world_, width_, height_); }

float PlayerPointer::PixelsPerUnit() const { return ScreenMap(width_, height_).a; }

engine::Vec2 PlayerPointer::LayoutPoint(Point pixel) const {
    const Point p = ScreenMap(width_, height_).Inverse().Apply(pixel);
    return {p.x, p.y};
}

void PlayerPointer::Down(Point pixel) {
    router_.Down(pixel, Map().HitAreas(), PixelsPerUnit());
    // Marks the button as held and as newly pressed; FrameSeen clears the second mark and Up the
    // first.
    PointerInput::Current() = {true, true, YUp(pixel, height_)};
    if (observer_) observer_->Pressed(LayoutPoint(pixel));
}

void PlayerPointer::Move(Point pixel) {
    const float scrolled = router_.Move(pixel);
    // The position follows the pointer even with no button held, whereas the observer hears only
    // of moves that belong to a drag.
    PointerInput::Current().position = YUp(pixel, height_);
    if (observer_ && router_.Dragging()) observer_->Dragged(LayoutPoint(pixel), scrolled);
}

void PlayerPointer::Up(Point pixel) {
    // Both must be read before router_.Up, which ends the press: HoldClicked answers false once
    // nothing is held. A release without a press is not reported.
    const bool held = router_.Held();
    const bool heldClicks = router_.HoldClicked();
    const bool tapped = router_.Up(pixel, Map().HitAreas());
    PointerInput::Current().held = false;
    if (observer_ && held) observer_->Released(LayoutPoint(pixel), tapped, heldClicks);
}

void PlayerPointer::Wheel(Point pixel, float notches) {
    if (router_.Wheel(notches, pixel, Map().HitAreas()) && observer_) observer_->Wheeled(LayoutPoint(pixel), notches);
}

void PlayerPointer::FrameSeen() { PointerInput::Current().pressedThisFrame = false; }

}  // namespace frontend
