#pragma once
// What a player sees of one node on the reference screen: whether it shows (its centre on
// the screen and inside its scroll viewport, not fully transparent, nothing drawn over its
// centre) and
// where it is drawn, in layout coordinates (1080 x 1920, y up from the lower-left corner).
#include <optional>
#include <string>

#include "engine/math.h"
#include "frontend/affine.h"

namespace engine {
class Node;
class World;
}  // namespace engine

namespace frontend {

class TextCache;

struct LayoutRect {
    float x = 0, y = 0;  // the lower-left corner
    float width = 0, height = 0;
    engine::Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
};

struct Sight {
    enum class Fault { None, Hidden, OffScreen, Clipped, Transparent, Covered };
    Fault fault = Fault::None;
    bool Visible() const { return fault == Fault::None; }
    // Whether a tap can be aimed at it: shown, and some of it on the screen and inside its
    // viewport (its centre may be cut off).
    bool aimable = false;
    // When not visible: "hidden", "off screen", "clipped by P", "fully transparent" or "covered by P".
    std::string why;
    const engine::Node* blocker = nullptr;  // the covering node, or the viewport that clips it
    // The part of its rectangle that is drawn, or the whole rectangle when none of it is.
    LayoutRect rect;
};

Sight Look(engine::World& world, const engine::Node& node);

// Where a label's letters are drawn on the reference screen, measured as the renderer
// draws them at the player's text size.
struct TextSight {
    LayoutRect box;   // the label's rectangle
    LayoutRect text;  // the letters, every line
    int size = 0;     // their pixel size after the fit
};
// nullopt when the node has no label, it is not drawn or its text is empty or too small.
std::optional<TextSight> LookAtText(engine::World& world, const engine::Node& node, TextCache& text);

// The automation looks at an output the size of the reference screen: a layout point's pixel there.
Point ReferencePixel(engine::Vec2 layout);

}  // namespace frontend
