#pragma once
// The floor templates of the column: one layout, a few colour variants.
#include <string>

#include "engine/math.h"

namespace engine {
class Node;
}

namespace playfield {

inline constexpr float kFloorHeight = 220;

// A floor template named `name` under `parent`, drawn in `tint`. Its floors take their
// creature's model from the creature model registry.
engine::Node& BuildFloorTemplate(engine::Node& parent, std::string name, engine::Color tint);

}  // namespace playfield
