#pragma once
// A player's finger on the reference screen, for scripts and bots. Points are in layout
// coordinates (1080 x 1920, y up from the lower-left corner); every touch goes through the
// window's own router to what is drawn there now, and what it does happens at once.
#include <string>

#include "engine/math.h"
#include "frontend/player_pointer.h"

namespace engine {
class World;
}

namespace frontend {

class Finger {
  public:
    explicit Finger(engine::World& world);

    void Tap(engine::Vec2 at);
    // Presses at `from`, slides to `to` over `seconds` of game time, frame by frame as the
    // game runs, and lets go; with no time it slides in one move.
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    void Wheel(engine::Vec2 at, float notches);

    // What a tap at the point reaches: a button, a tappable, or the backdrop that stops
    // it; null when nothing takes taps there.
    const engine::Node* TapTarget(engine::Vec2 at) const;

    // Taps the node at the centre of its drawn part, through the router; an empty answer
    // when the node got the tap, else why it could not: hidden, off screen, clipped by its
    // viewport, not interactable, or another node (named) would take the tap.
    std::string Click(const engine::Node& node);

    static constexpr double kFrame = 1.0 / 60;

  private:
    engine::World& world_;
    PlayerPointer pointer_;
};

}  // namespace frontend
