#pragma once
// Mouse and touch to game input: a tap on the topmost button or clickable under the
// pointer (a panel's backdrop stops it), drags and the wheel scroll the list or area beneath.
#include <vector>

#include "engine/lifetime.h"
#include "frontend/affine.h"
#include "frontend/scene_renderer.h"

namespace engine {
class Node;
class World;
}  // namespace engine

namespace frontend {

class PointerRouter {
  public:
    // pixelsPerUnit: output pixels per reference pixel, for the drag threshold and scrolling.
    void Down(Point pixel, const std::vector<HitArea>& areas, float pixelsPerUnit);
    void Move(Point pixel, engine::World& world);
    void Up(Point pixel, const std::vector<HitArea>& areas, engine::World& world);
    void Wheel(float notches, Point pixel, const std::vector<HitArea>& areas, engine::World& world);

    // The button held down, for its pressed look; null while dragging.
    const engine::Node* Pressed() const;
    bool Held() const { return held_; }

    static constexpr float kDragThreshold = 14;  // reference pixels
    static constexpr float kWheelStep = 120;     // reference pixels a notch

  private:
    struct Found {
        const HitArea* target = nullptr;  // a button or clickable
        const HitArea* scroll = nullptr;
    };
    static Found Find(Point pixel, const std::vector<HitArea>& areas);
    static void ScrollBy(const engine::Weak<engine::Node>& list, float delta, engine::World& world);

    bool held_ = false, dragging_ = false;
    Point down_{}, last_{};
    float pixelsPerUnit_ = 1;
    HitArea::Kind kind_ = HitArea::Kind::Button;
    engine::Weak<engine::Node> target_, scroll_;
};

}  // namespace frontend
