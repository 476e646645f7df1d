/*
 * Judges how a player would see a node on an output of exactly the reference size. Look maps the
 * world afresh on each call, then tests for faults in a fixed order and reports the first one
 * found. The rectangle and aimable are filled in separately from the fault, so a faulted node may
 * still have a part to aim at.
 */
#include "frontend/node_sight.h"

#include "engine/node.h"
#include "frontend/layout.h"
#include "frontend/scene_map.h"

namespace frontend {

namespace {

constexpr int kOutputWidth = static_cast<int>(kReferenceWidth);
constexpr int kOutputHeight = static_cast<int>(kReferenceHeight);

// The lower edge in layout is the larger pixel y: rows 100 to 300 become y = 1620 with height 200.
LayoutRect ToLayout(const PixelRect& r) { return {r.x0, kReferenceHeight - r.y1, r.x1 - r.x0, r.y1 - r.y0}; }

// The Sight comes in by value with its rectangle and aimable already set, and both survive into
// the faulted answer.
Sight Not(Sight sight, Sight::Fault fault, std::string why, const engine::Node* blocker = nullptr) {
    sight.fault = fault;
    sight.why = std::move(why);
    sight.blocker = blocker;
    if (blocker) sight.why.append(" ").append(blocker->Path());
    return sight;
}

}  // namespace

// At this size the scale is 1 with no margins, so only y flips: (540, 0) becomes (540, 1920).
Point ReferencePixel(engine::Vec2 layout) { return ScreenMap(kOutputWidth, kOutputHeight).Apply({layout.x, layout.y}); }

Sight Look(engine::World& world, const engine::Node& node) {
    const SceneMap map(world, kOutputWidth, kOutputHeight);
    const MappedNode placed = map.Place(node);
    const PixelRect box = BoundsOf(placed.placed);
    const PixelRect shown = box.Intersect(placed.clip);
    const PixelRect output{0, 0, kReferenceWidth, kReferenceHeight};
    Sight sight;
    // When nothing shows, the full box is given, so the caller still learns where the node lies.
    sight.rect = ToLayout(shown.Empty() ? box : shown);

    const int index = map.IndexOf(node);
    if (index < 0) return Not(sight, Sight::Fault::Hidden, "hidden");
    // Any shown area is enough here, while the checks below want the middle.
    sight.aimable = !shown.Empty();
    // A player sees it when its middle shows: a sliver at a viewport's edge does not count.
    const Point centre = box.Centre();
    if (!output.Contains(centre)) return Not(sight, Sight::Fault::OffScreen, "off screen");
    if (!placed.clip.Contains(centre)) return Not(sight, Sight::Fault::Clipped, "clipped by", placed.clipper);
    const auto& nodes = map.Nodes();
    // The range from index to end holds the node and its descendants, so a bare panel counts as
    // painted through its label. The nodes from end on are searched backwards, which names the
    // topmost one covering the centre.
    const std::size_t end = nodes[index].subtreeEnd;
    bool paints = false;
    for (std::size_t i = index; i < end && !paints; ++i) paints = nodes[i].paints;
    if (!paints) return Not(sight, Sight::Fault::Transparent, "fully transparent");
    // Whatever is drawn later over the centre hides it, its own parts aside.
    for (std::size_t i = nodes.size(); i-- > end;)
        if (nodes[i].paints && nodes[i].Covers(centre))
            return Not(sight, Sight::Fault::Covered, "covered by", nodes[i].node);
    return sight;
}

}  // namespace frontend
