#pragma once
// Tweens: a node property moves from its value at the start to a target over a duration
// with an ease, then the completion callback runs. A tween of a destroyed node stops
// silently, without its callback.
#include <cstdint>
#include <functional>

#include "engine/math.h"

namespace engine {

class Node;
class World;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, InOutSine, OutCubic };
float ApplyEase(Ease ease, float t);

class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(World* world, std::uint64_t id) : world_(world), id_(id) {}
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(double seconds);
    TweenHandle& OnComplete(std::function<void()> fn);
    void Kill();  // stops without the callback
    bool IsActive() const;

  private:
    World* world_ = nullptr;
    std::uint64_t id_ = 0;
};

// All tweens take the world from the node; the node must be in a world.
namespace tween {
TweenHandle MoveLocal(Node& node, Vec3 to, double duration);
TweenHandle MoveLocalX(Node& node, float x, double duration);
TweenHandle RotateLocal(Node& node, Vec3 eulerTo, double duration);
TweenHandle ScaleTo(Node& node, Vec3 to, double duration);
TweenHandle Fade(Node& node, float alphaTo, double duration);   // Image and Label on the node
TweenHandle AnchorMove(Node& node, Vec2 to, double duration);   // rect.anchoredPosition
TweenHandle FillTo(Node& node, float fillTo, double duration);  // Image fill amount
// A plain value; on every frame fn receives the eased value.
TweenHandle Value(World& world, float from, float to, double duration, std::function<void(float)> fn);
void KillAll(Node& node);  // every tween on this node
}  // namespace tween

}  // namespace engine
