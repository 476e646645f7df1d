#pragma once
// Pulsing glow of a creature model part, chosen by the object's name (a product id).
#include <memory>

#include "effects/material.h"
#include "engine/behaviour.h"
#include "engine/clock.h"
#include "engine/lifetime.h"

namespace engine {
class Node;
}

class MaterialGlow final : public engine::Behaviour {
  public:
    engine::Node* lightMaterial = nullptr;  // null: the object itself
    float lightDelay2862 = 0.15f;
    float lightDelay2829 = 0.05f;
    float lightDelay2348 = 0.15f;
    float lightDelay2406 = 0.15f;
    float lightDelay2857 = 0.15f;
    float lightDelay2822 = 0.15f;
    float lightDelay2869 = 0.15f;

    void Start() override;
    // Steps up and down with the game time since the start; only the picture depends on it.
    void Update(float dt) override;
    bool DrawingOnly() const override { return true; }
    // A copy in a new model glows its own object; the template's target is not its own.
    std::unique_ptr<engine::Component> Clone() const override;

  private:
    engine::Weak<engine::Node> target_;
    Vec4 base_{};
    int topStep_ = 0;
    engine::Periods steps_;
    std::int64_t shown_ = 0;  // steps taken; the first comes one delay after the start
};
