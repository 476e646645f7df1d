#pragma once
// The player's pointer on a world, in output pixels as a window gets it: each press,
// move, release and wheel turn goes through the router to what is drawn under it now,
// and the effects' pointer state (a camera drag) follows the button.
#include "frontend/pointer_router.h"

namespace engine {
class World;
}

namespace frontend {

class InputObserver;

class PlayerPointer {
  public:
    PlayerPointer(engine::World& world, PointerRouter::Deliver deliver);

    void SetOutputSize(int width, int height);
    // Told of every press, drag, release and wheel turn once the game has had it; may be null.
    void Observe(InputObserver* observer) { observer_ = observer; }
    void Down(Point pixel);
    void Move(Point pixel);
    void Up(Point pixel);
    void Wheel(Point pixel, float notches);
    // Called once a frame has seen the press, so only that frame counts it as new.
    void FrameSeen();

    const engine::Node* Pressed() const { return router_.Pressed(); }
    // The scene as it is drawn now at the output size.
    SceneMap Map() const;

  private:
    float PixelsPerUnit() const;
    engine::Vec2 LayoutPoint(Point pixel) const;

    engine::World& world_;
    PointerRouter router_;
    int width_, height_;
    InputObserver* observer_ = nullptr;
};

}  // namespace frontend
