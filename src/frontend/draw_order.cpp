/*
 * Answers, for one node at a time, whether it is drawn, where it lands in output pixels, what
 * clips its children and whether it paints anything itself. PlaceForDraw turns a parent placement
 * into the node's own, ChildSpaceOf turns that into the space for its children, and the inner
 * placement is the parent for the next level down. Nothing is kept between calls, so each answer
 * reflects the node's components at that moment.
 */
#include "frontend/draw_order.h"

#include <algorithm>
#include <cmath>

#include "core/player_settings.h"
#include "effects/camera.h"
#include "engine/scroll_area.h"
#include "engine/scroll_list.h"
#include "engine/ui.h"
#include "kit/motion_effect.h"

namespace frontend {

namespace {

// Camera field of view as a zoom: the phone's 70 degrees is 1.
float ZoomFor(float fieldOfView) {
    // The clamp keeps the half angle between 5 and 85 degrees, where the tangent is positive and
    // finite, so the division below cannot hit zero or flip the picture.
    const float half = std::clamp(fieldOfView, 10.0f, 170.0f) * 0.5f * 0.01745329f;
    // A wider view shows things smaller: 90 degrees gives tan 35 / tan 45, about 0.70.
    return std::tan(35.0f * 0.01745329f) / std::tan(half);
}

}  // namespace

bool Drawn(const engine::Node& node) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return false;
    return !node.GetComponent<MotionEffect>() || !PlayerSettings::ReducedMotion();
}

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    // Rectangles that do not meet come out with x1 < x0 or y1 < y0, which Empty() reports; nothing
    // is clamped here.
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

bool Inside(const LocalRect& r, Point local) {
    // All four edges count as inside, unlike PixelRect::Contains, which leaves out the right and
    // bottom ones.
    return local.x >= std::min(r.x0, r.x1) && local.x <= std::max(r.x0, r.x1) && local.y >= std::min(r.y0, r.y1) &&
           local.y <= std::max(r.y0, r.y1);
}

PixelRect BoundsOf(const Placement& placed) {
    const LocalRect& r = placed.rect;
    const Point corners[] = {placed.toPixels.Apply({r.x0, r.y0}), placed.toPixels.Apply({r.x1, r.y0}),
                             placed.toPixels.Apply({r.x0, r.y1}), placed.toPixels.Apply({r.x1, r.y1})};
    // Starts from a real corner, not from zeros, which would stretch the box to the output's
    // origin. All four corners are needed because the map may rotate or flip the rectangle.
    PixelRect box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Point& c : corners) {
        box.x0 = std::min(box.x0, c.x), box.x1 = std::max(box.x1, c.x);
        box.y0 = std::min(box.y0, c.y), box.y1 = std::max(box.y1, c.y);
    }
    return box;
}

Placement PlaceForDraw(const Placement& parent, const engine::Node& node) {
    auto* camera = node.GetComponent<Camera>();
    if (!camera || !camera->Enabled()) return PlaceChild(parent, node);
    // A camera's position is where it looks from, so what it shows moves the other way.
    const engine::Vec3& at = node.transform.localPosition;
    Placement seen = parent;
    // PlaceChild adds the position once itself, so taking it off twice leaves it negated: x = 30
    // gives -60 + 30 = -30.
    seen.toPixels = parent.toPixels * Affine::Translate(-2 * at.x, -2 * at.y);
    Placement placed = PlaceChild(seen, node);
    const float zoom = ZoomFor(camera->fieldOfView);
    // Multiplied on the right, the zoom acts in the node's own space about its pivot; the
    // rectangle itself keeps its unzoomed size.
    placed.toPixels = placed.toPixels * Affine::Scale(zoom, zoom);
    return placed;
}

ChildSpace ChildSpaceOf(const engine::Node& node, const Placement& placed) {
    ChildSpace space{placed, false, placed};
    auto* list = node.GetComponent<engine::ScrollList>();
    auto* area = node.GetComponent<engine::ScrollArea>();
    // A disabled area counts as absent, so it neither clips nor shifts.
    if (area && !area->Enabled()) area = nullptr;
    space.clips = (list && list->Enabled()) || area;
    if (area) {
        space.viewport.rect.y1 += area->ShownAboveTop();
        // An area's children keep their own places; the offset only moves where they show.
        space.inner.toPixels = placed.toPixels * Affine::Translate(0, area->ScrollPosition());
    }
    return space;
}

bool PaintsImage(const engine::Node& node) {
    auto* image = node.GetComponent<engine::Image>();
    // Only the image's own alpha is looked at; a parent's clip or fade plays no part here.
    return image && image->Enabled() && image->color.a > 0.002f;
}

bool PaintsLabel(const engine::Node& node) {
    auto* label = node.GetComponent<engine::Label>();
    return label && label->Enabled() && !label->text.empty() && label->color.a > 0.002f;
}

}  // namespace frontend
