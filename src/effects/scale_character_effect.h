#pragma once
// Keeps a model's effects in proportion to the model as it is scaled.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class Node;
}

class ScaleCharacterEffect final : public engine::Component {
  public:
    std::vector<engine::Node*> allEffect;
    std::vector<engine::Vec3> allEffectScales;
    engine::Vec3 characterScale{1, 1, 1};
    float characterScaleX = 1;

    void Start() override;
    void Update(float dt) override;
};

// The engine's approximate float comparison.
bool Approximately(float a, float b);
