#pragma once
// Pulsing glow of a creature model part, chosen by the object's name (a product id).
#include <memory>

#include "effects/material.h"
#include "engine/behaviour.h"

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
    // A copy in a new model glows its own object; the template's target is not its own.
    std::unique_ptr<engine::Component> Clone() const override;

  private:
    engine::Task Pulse(engine::Node& target, Vec4 base, int topStep, float delay);
};
