#pragma once
// Where a node lies: its rectangle in its own space and the map from that space to
// output pixels. The root stands for the 1080 x 1920 reference screen.
#include "frontend/affine.h"

namespace engine {
class Node;
}

namespace frontend {

inline constexpr float kReferenceWidth = 1080;
inline constexpr float kReferenceHeight = 1920;

struct LocalRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // y up
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
};

struct Placement {
    Affine toPixels;  // local space -> output pixels
    LocalRect rect;   // the node's rectangle in its local space
};

// Reference screen into an output of width x height pixels: fitted, centred, y flipped.
Affine ScreenMap(int width, int height);
// The placement of a child inside its parent's placement.
Placement PlaceChild(const Placement& parent, const engine::Node& child);
// The root's placement for a given screen map.
Placement RootPlacement(const Affine& screen);

}  // namespace frontend
