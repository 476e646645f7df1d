#pragma once
// Keeps a model's effects in proportion to the model as it is scaled.
#include <memory>
#include <string>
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
    bool DrawingOnly() const override { return true; }
    // A copy in a new model follows the effects at the same places in its own model: each
    // effect below this node's parent is found again from the copy's parent at its start.
    std::unique_ptr<engine::Component> Clone() const override;

  private:
    // Paths from the parent for the effects a copy has still to find; empty for kept ones.
    std::vector<std::string> effectPaths_;
};

// The engine's approximate float comparison.
bool Approximately(float a, float b);
