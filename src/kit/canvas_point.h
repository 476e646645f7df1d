#pragma once
// Where a node sits in the space of one of its ancestors, for effects that fly between
// parts of different panels (keys, coins). Panels lay their parts out from centre
// anchors, so a point is the sum of the anchored positions and local offsets on the way.
#include "engine/math.h"

namespace engine {
class Node;
}

namespace canvas_point {

// The centre of `node` in the space of `ancestor` (the root of its tree when `ancestor`
// is null or not above it).
engine::Vec2 In(const engine::Node& node, const engine::Node* ancestor);

}  // namespace canvas_point
