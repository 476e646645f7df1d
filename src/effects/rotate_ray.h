#pragma once
// A UI ray picture turning clockwise a fixed step every frame.
#include "engine/component.h"

class RotateRay final : public engine::Cloneable<RotateRay> {
  public:
    void Update(float dt) override;
    bool DrawingOnly() const override { return true; }
};
