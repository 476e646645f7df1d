/*
 * Answers whether a player can see a node and where its label's letters fall, by mapping the scene
 * at the reference size, where one layout unit is one pixel. Look runs its tests in a fixed order
 * and reports the first that fails. LookAtText repeats the renderer's text placement with widths
 * measured by the text cache. Both work in pixels with y down and convert to layout coordinates
 * with y up at the end.
 */
#include "frontend/node_sight.h"

#include <algorithm>
#include <string_view>

#include "engine/node.h"
#include "engine/ui.h"
#include "frontend/draw_order.h"
#include "frontend/label_text.h"
#include "frontend/layout.h"
#include "frontend/scene_map.h"
#include "frontend/scene_renderer.h"
#include "frontend/text_cache.h"
#include "frontend/text_fit.h"

namespace frontend {

namespace {

constexpr int kOutputWidth = static_cast<int>(kReferenceWidth);
constexpr int kOutputHeight = static_cast<int>(kReferenceHeight);

// The lower edge is y1 in pixels, so it gives the layout y: pixels (100, 200) to (300, 260) become
// x 100, y 1660, width 200, height 60.
LayoutRect ToLayout(const PixelRect& r) { return {r.x0, kReferenceHeight - r.y1, r.x1 - r.x0, r.y1 - r.y0}; }

// Takes the sight by value and returns it changed, so the rect and aimable found before the fault
// are kept.
Sight Not(Sight sight, Sight::Fault fault, std::string why, const engine::Node* blocker = nullptr) {
    sight.fault = fault;
    sight.why = std::move(why);
    sight.blocker = blocker;
    if (blocker) sight.why.append(" ").append(blocker->Path());
    return sight;
}

}  // namespace

Point ReferencePixel(engine::Vec2 layout) { return ScreenMap(kOutputWidth, kOutputHeight).Apply({layout.x, layout.y}); }

Sight Look(engine::World& world, const engine::Node& node) {
    const SceneMap map(world, kOutputWidth, kOutputHeight);
    const MappedNode placed = map.Place(node);
    const PixelRect box = BoundsOf(placed.placed);
    const PixelRect shown = box.Intersect(placed.clip);
    const PixelRect output{0, 0, kReferenceWidth, kReferenceHeight};
    Sight sight;
    sight.rect = ToLayout(shown.Empty() ? box : shown);

    // A node absent from the map leaves here with aimable still false; the later faults keep the
    // value set below.
    const int index = map.IndexOf(node);
    if (index < 0) return Not(sight, Sight::Fault::Hidden, "hidden");
    sight.aimable = !shown.Empty();
    // A player sees it when its middle shows: a sliver at a viewport's edge does not count.
    const Point centre = box.Centre();
    if (!output.Contains(centre)) return Not(sight, Sight::Fault::OffScreen, "off screen");
    if (!placed.clip.Contains(centre)) return Not(sight, Sight::Fault::Clipped, "clipped by", placed.clipper);
    const auto& nodes = map.Nodes();
    // The node's own subtree fills the indices from index up to, but not including, subtreeEnd. A
    // container that paints nothing itself still passes if a descendant paints.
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

std::optional<TextSight> LookAtText(engine::World& world, const engine::Node& node, TextCache& text) {
    const auto* label = node.GetComponent<engine::Label>();
    if (!label || label->text.empty() || !PaintsLabel(node)) return std::nullopt;
    const SceneMap map(world, kOutputWidth, kOutputHeight);
    if (map.IndexOf(node) < 0) return std::nullopt;
    const Placement placed = map.Place(node).placed;
    const SDL_Rect bounds = PixelBounds(placed);
    // The fitter returns a reference, so the fit lives out here, where it outlasts the lambda's
    // call.
    TextFit fit;
    const LabelText drawn = PlaceLabelText(
        *label, placed.toPixels.ScaleY(), bounds,
        [&](const std::string& t, int size, bool bold, const SDL_Rect& box) -> const TextFit& {
            fit = FitText(t, static_cast<float>(box.w), static_cast<float>(box.h),
                          static_cast<float>(text.LineHeight(size, bold)),
                          [&](std::string_view line) { return static_cast<float>(text.Width(line, size, bold)); });
            return fit;
        });
    if (drawn.size == 0) return std::nullopt;
    float width = 0;
    int lines = 0;
    // Measures line by line at the final size, which may be smaller than the size the fit was
    // tried at. For "Play\nagain" begin goes 0, 5, 11 and the loop ends with two lines; the widest
    // sets the width.
    for (std::size_t begin = 0; begin <= drawn.text.size(); ++lines) {
        const std::size_t end = std::min(drawn.text.find('\n', begin), drawn.text.size());
        width = std::max(width, static_cast<float>(text.Width(std::string_view(drawn.text).substr(begin, end - begin),
                                                              drawn.size, label->bold)));
        begin = end + 1;
    }
    const float height = static_cast<float>(lines * text.LineHeight(drawn.size, label->bold));
    const Point c =
        placed.toPixels.Apply({(placed.rect.x0 + placed.rect.x1) / 2, (placed.rect.y0 + placed.rect.y1) / 2});
    // Left and right alignment use the box's pixel bounds, and centred text uses the middle of the
    // placed rectangle. Vertically the block is always centred on c.y.
    const float x = TextCentreX(*label, bounds, c.x, width);
    TextSight sight;
    sight.box = ToLayout(BoundsOf(placed));
    sight.text = ToLayout({x - width / 2, c.y - height / 2, x + width / 2, c.y + height / 2});
    sight.size = drawn.size;
    return sight;
}

}  // namespace frontend
