#pragma once
// What the keys see as the top layer: an overlay over the playfield (the rating card, an
// advertisement), else the panel opened last that is still open, else the playfield. Back
// presses the layer's own close button, and on the bare playfield asks whether to quit.
#include <string_view>

#include "kit/key_router.h"
#include "kit/panel_parts.h"

namespace engine {
class World;
}

namespace key_layers {

keys::Layer Top(engine::World& world);
// The close button of a panel, by the panel's template name; null for a name that is no panel.
const panel_parts::Button* CloseButtonOf(std::string_view panel);
// Makes Top the key router's view of the world.
void Install();

}  // namespace key_layers
