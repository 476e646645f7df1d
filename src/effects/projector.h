#pragma once
// Casts a picture onto the ground below a model (the blob shadow); "_ShadowTex" names it.
#include "effects/material.h"
#include "engine/component.h"

class Projector final : public engine::Cloneable<Projector> {
  public:
    Material material;
};
