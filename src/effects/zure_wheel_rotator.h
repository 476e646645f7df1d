#pragma once
// Spins wheels about their own x axis while rotating is on.
#include <vector>

#include "engine/component.h"

namespace engine {
class Node;
}

class ZureWheelRotator final : public engine::Component {
  public:
    bool rotate = true;
    float rotationSpeed = 400;  // degrees per second
    std::vector<engine::Node*> wheels;

    void Update(float dt) override;
    bool DrawingOnly() const override { return true; }
    void StartRotation() { rotate = true; }
    void StopRotation() { rotate = false; }
};
