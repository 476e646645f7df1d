/*
 * Flattens the node tree into two lists, the drawn nodes and the areas a pointer can hit, in one
 * walk when the map is built. The walk hands each node its parent's placement and the clip so far,
 * so an entry holds what a later test against a pixel needs. Place works out the same for a single
 * node by following its parents, which also serves nodes the walk left out.
 */
#include "frontend/scene_map.h"

#include "engine/ui.h"
#include "engine/world.h"

namespace frontend {

bool HitArea::Contains(Point pixel) const { return clip.Contains(pixel) && Inside(rect, toLocal.Apply(pixel)); }

bool MappedNode::Covers(Point pixel) const {
    return clip.Contains(pixel) && placed.toPixels.Invertible() &&
           Inside(placed.rect, placed.toPixels.Inverse().Apply(pixel));
}

SceneMap::SceneMap(engine::World& world, int width, int height)
    : screen_(ScreenMap(width, height)), output_{0, 0, static_cast<float>(width), static_cast<float>(height)} {
    const Placement root = RootPlacement(screen_);
    for (const auto& child : world.Root().Children()) Walk(*child, root, output_, nullptr);
}

void SceneMap::Record(HitArea::Kind kind, const engine::Node& node, const Placement& placed, const PixelRect& clip) {
    // A placement without an inverse, such as one scaled to zero, cannot map a pixel back to the
    // node, so it takes no input.
    if (!placed.toPixels.Invertible()) return;
    hits_.push_back({kind, engine::Weak<engine::Node>(const_cast<engine::Node*>(&node)), placed.toPixels.Inverse(),
                     placed.rect, clip});
}

void SceneMap::Walk(const engine::Node& node, const Placement& parent, PixelRect clip, const engine::Node* clipper) {
    // Returning here leaves out the whole subtree, so children of a hidden node get no entry
    // either.
    if (!Drawn(node)) return;
    const Placement placed = PlaceForDraw(parent, node);
    // An index, not a reference, is kept for later: the recursion below grows nodes_ and can move
    // its elements.
    const int index = static_cast<int>(nodes_.size());
    index_[&node] = index;
    nodes_.push_back({&node, placed, clip, clipper, PaintsImage(node) || PaintsLabel(node), 0});

    if (auto* button = node.GetComponent<engine::Button>(); button && button->Enabled())
        Record(HitArea::Kind::Button, node, placed, clip);
    if (auto* clickable = node.GetComponent<engine::Clickable>(); clickable && clickable->Enabled())
        Record(HitArea::Kind::Clickable, node, placed, clip);
    if (auto* slider = node.GetComponent<engine::Slider>(); slider && slider->Enabled())
        Record(HitArea::Kind::Slider, node, placed, clip);
    if (auto* image = node.GetComponent<engine::Image>(); image && image->Enabled() && image->raycastTarget)
        Record(HitArea::Kind::Blocker, node, placed, clip);

    const ChildSpace space = ChildSpaceOf(node, placed);
    if (space.clips) {
        // The scroll area itself keeps the clip from outside; only the children get the one
        // narrowed to the viewport.
        Record(HitArea::Kind::Scroll, node, placed, clip);
        clip = clip.Intersect(BoundsOf(space.viewport));
        clipper = &node;
    }
    ForEachChildInDrawOrder(node, [&](const engine::Node& child) { Walk(child, space.inner, clip, clipper); });
    // A node at index 4 with three drawn descendants gets 8, so they are entries 5 to 7; a leaf
    // gets its own index plus one.
    nodes_[index].subtreeEnd = nodes_.size();
}

int SceneMap::IndexOf(const engine::Node& node) const {
    auto it = index_.find(&node);
    return it == index_.end() ? -1 : it->second;
}

MappedNode SceneMap::Place(const engine::Node& node) const {
    if (const int index = IndexOf(node); index >= 0) return nodes_[index];
    std::vector<const engine::Node*> chain;  // from the root's child down to the node
    // The root has no parent and stays out of the chain, as its placement is the starting value
    // below.
    for (const engine::Node* n = &node; n && n->Parent(); n = n->Parent()) chain.insert(chain.begin(), n);
    MappedNode mapped{&node, RootPlacement(screen_), output_, nullptr, false, 0};
    Placement parent = mapped.placed;
    for (const engine::Node* n : chain) {
        mapped.placed = PlaceForDraw(parent, *n);
        // Stops before the node's own viewport is applied, as that clips its children and not the
        // node itself.
        if (n == &node) break;
        const ChildSpace space = ChildSpaceOf(*n, mapped.placed);
        if (space.clips) {
            mapped.clip = mapped.clip.Intersect(BoundsOf(space.viewport));
            mapped.clipper = n;
        }
        parent = space.inner;
    }
    return mapped;
}

}  // namespace frontend
