#pragma once
// The drawn surface of a model part; its material carries glow and texture.
#include "effects/material.h"
#include "engine/component.h"

class MaterialRenderer final : public engine::Cloneable<MaterialRenderer> {
  public:
    Material material;
};
