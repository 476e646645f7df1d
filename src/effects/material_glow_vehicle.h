#pragma once
// A vehicle's lights fading out and in together, around the colour they start with.
#include <vector>

#include "effects/material.h"
#include "engine/behaviour.h"
#include "engine/clock.h"

namespace engine {
class Node;
}

class MaterialGlowVehicle final : public engine::Behaviour {
  public:
    std::vector<engine::Node*> lightObject;
    float lightDelay = 0.025f;

    static constexpr int MinIntensity = 0;
    static constexpr int MaxIntensity = 60;

    void Start() override;
    // Fades with the game time since the start; only the picture depends on it.
    void Update(float dt) override;
    bool DrawingOnly() const override { return true; }

  private:
    void SetAll(Vec4 base, int intensity);
    Vec4 base_{};
    engine::Periods steps_;
    std::int64_t shown_ = 0;  // steps taken; the first comes one delay after the start
};
