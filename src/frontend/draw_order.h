#pragma once
// How the node tree reaches the screen, shared by the renderer and the pointer: where a
// node is placed, the order of its children, what a scroll viewport clips and what paints.
#include "effects/projector.h"
#include "engine/node.h"
#include "frontend/layout.h"

namespace frontend {

// An output rectangle in pixels (y down); empty when x1 <= x0 or y1 <= y0.
struct PixelRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    bool Contains(Point p) const { return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1; }
    PixelRect Intersect(const PixelRect& o) const;
    Point Centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
};

// Whether a point of a node's own space lies on its rectangle (a flipped one too).
bool Inside(const LocalRect& rect, Point local);

// The node's rectangle's bounding box in output pixels.
PixelRect BoundsOf(const Placement& placed);

// Drawn at all: shown itself, not destroyed, and not decorative motion the player turned
// off (its parents are walked first).
bool Drawn(const engine::Node& node);

// The node's placement as drawn: its layout rectangle; an enabled camera on it zooms it by
// its field of view and shifts it against the camera's position.
Placement PlaceForDraw(const Placement& parent, const engine::Node& node);

// Where a node's children go: a scroll list or area clips them to its viewport (an area
// also the band above it), and an area shifts them by its offset.
struct ChildSpace {
    Placement inner;  // the children's parent placement
    bool clips = false;
    Placement viewport;  // what the clip covers, when it clips
};
ChildSpace ChildSpaceOf(const engine::Node& node, const Placement& placed);

// Whether the node's own image or label puts anything on the screen.
bool PaintsImage(const engine::Node& node);
bool PaintsLabel(const engine::Node& node);

// Children in the order they are drawn: shadows cast on the ground go below the models
// they belong to, then the rest in tree order, later siblings on top.
template <class Fn>
void ForEachChildInDrawOrder(const engine::Node& node, Fn&& fn) {
    for (const auto& child : node.Children())
        if (child->GetComponent<Projector>()) fn(*child);
    for (const auto& child : node.Children())
        if (!child->GetComponent<Projector>()) fn(*child);
}

}  // namespace frontend
