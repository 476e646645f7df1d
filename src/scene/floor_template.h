#pragma once
// The floor templates of the column: one layout, a few colour variants.
#include <string>

#include "engine/math.h"
#include "engine/ui.h"

namespace engine {
class Node;
}

namespace playfield {

inline constexpr float kFloorHeight = 220;
// Every level-up button, held, buys again: after a short pause, then at a steady pace.
inline constexpr engine::Button::Repeat kLevelUpHold{0.5, 0.2};

// A floor template named `name` under `parent`, drawn in `tint`. Its floors take their
// creature's model from the creature model registry.
engine::Node& BuildFloorTemplate(engine::Node& parent, std::string name, engine::Color tint);

}  // namespace playfield
