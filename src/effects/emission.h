#pragma once
// Writing the glow colour of a model part: i × (r, g, b) with a zero fourth component.
#include "effects/material.h"

namespace engine {
class Node;
}

inline constexpr const char* EmissionColor = "_EmissionColor";

// The material of the object's renderer (or of the first one below it), or null.
Material* MaterialOf(engine::Node& object);
void SetEmission(engine::Node& object, Vec4 base, int intensity);
