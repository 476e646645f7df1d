#pragma once
// What the screen shows where, worked out from the node tree by the renderer's own rules
// without drawing: every drawn node in draw order with its placement and clip, and the
// areas a pointer can hit, topmost last. The window's pointer and the automation read it.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/lifetime.h"
#include "frontend/draw_order.h"

namespace engine {
class World;
}

namespace frontend {

struct HitArea {
    enum class Kind { Button, Clickable, Slider, Blocker, Scroll };
    Kind kind;
    engine::Weak<engine::Node> node;
    Affine toLocal;  // output pixels -> the node's space
    LocalRect rect;
    PixelRect clip;  // the scroll viewport it lies in, or the whole output
    bool Contains(Point pixel) const;
};

struct MappedNode {
    const engine::Node* node = nullptr;
    Placement placed;
    PixelRect clip;                         // the output, narrowed by every viewport it lies in
    const engine::Node* clipper = nullptr;  // the innermost of those viewports, or null
    bool paints = false;                    // its own image or label shows
    std::size_t subtreeEnd = 0;             // the index after its last drawn descendant
    bool Covers(Point pixel) const;         // inside its clip and on its rectangle
};

class SceneMap {
  public:
    // The world as drawn into an output of width x height pixels.
    SceneMap(engine::World& world, int width, int height);

    const std::vector<MappedNode>& Nodes() const { return nodes_; }
    const std::vector<HitArea>& HitAreas() const { return hits_; }
    // Its index in Nodes(), or -1 when it is not drawn (it or a parent hidden).
    int IndexOf(const engine::Node& node) const;
    // Where a node lies whether drawn or not: its placement, and the clip of the viewports above it.
    MappedNode Place(const engine::Node& node) const;

  private:
    void Walk(const engine::Node& node, const Placement& parent, PixelRect clip, const engine::Node* clipper);
    void Record(HitArea::Kind kind, const engine::Node& node, const Placement& placed, const PixelRect& clip);

    Affine screen_;
    PixelRect output_;
    std::vector<MappedNode> nodes_;
    std::vector<HitArea> hits_;
    std::unordered_map<const engine::Node*, int> index_;
};

}  // namespace frontend
