#pragma once
// The camera looks at the backdrop. The shaft's scroll owns the vertical view of the
// floors; the camera owns only the sky behind them: its device type sets how far it zooms
// in, and a held drag leans it a little, heavily smoothed and never past kLean, so the
// sky follows the finger like a far-off layer and the two never pull the floors apart.
namespace engine {
class Node;
}

namespace playfield {

inline constexpr float kCameraLean = 48;  // layout units either way

void PlaceBackdropCamera(engine::Node& background);

}  // namespace playfield
