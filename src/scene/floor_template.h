#pragma once
// The floor templates of the column: one layout, a few colour variants.
#include <string>

#include "engine/math.h"

namespace engine {
class Node;
}

namespace playfield {

inline constexpr float kFloorHeight = 220;

// A floor template named `name` under `parent`, drawn in `tint`; its floors copy `dragon`.
engine::Node& BuildFloorTemplate(engine::Node& parent, std::string name, engine::Color tint,
                                 const engine::Node& dragon);
// The creature model a floor places on its holder.
engine::Node& BuildDragonTemplate(engine::Node& parent);

}  // namespace playfield
