#pragma once
// A vehicle's lights fading out and in together, around the colour they start with.
#include <vector>

#include "effects/material.h"
#include "engine/behaviour.h"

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

  private:
    engine::Task Cycle(Vec4 base);
    void SetAll(Vec4 base, int intensity);
};
