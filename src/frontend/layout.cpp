/*
 * Builds the chain of maps from a node's local space to output pixels. ScreenMap supplies the
 * outermost map, RootPlacement pairs it with the reference rectangle, and PlaceChild extends a
 * parent's placement by one level, so parents must be placed before their children.
 */
#include "frontend/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"

namespace frontend {

Affine ScreenMap(int width, int height) {
    // The smaller ratio fits the whole screen, and the spare space is split evenly: 1080 x 2400
    // gives s = 1 and oy = 240, so y = 0 lands on pixel row 2160.
    const float s = std::min(width / kReferenceWidth, height / kReferenceHeight);
    const float ox = (width - kReferenceWidth * s) / 2, oy = (height - kReferenceHeight * s) / 2;
    return {s, 0, 0, -s, ox, oy + kReferenceHeight * s};
}

Placement RootPlacement(const Affine& screen) { return {screen, {0, 0, kReferenceWidth, kReferenceHeight}}; }

Placement PlaceChild(const Placement& parent, const engine::Node& child) {
    const engine::RectTransform& r = child.rect;
    const LocalRect& p = parent.rect;
    const float ax0 = p.x0 + r.anchorMin.x * p.Width(), ay0 = p.y0 + r.anchorMin.y * p.Height();
    const float ax1 = p.x0 + r.anchorMax.x * p.Width(), ay1 = p.y0 + r.anchorMax.y * p.Height();
    // sizeDelta adds to the anchors' span: anchors 0 to 1 in a 1080 wide parent with -40 give
    // 1040.
    const float w = ax1 - ax0 + r.sizeDelta.x, h = ay1 - ay0 + r.sizeDelta.y;
    // The pivot sits at the anchors' pivot point moved by the anchored position.
    const float px = ax0 + (ax1 - ax0) * r.pivot.x + r.anchoredPosition.x + child.transform.localPosition.x;
    const float py = ay0 + (ay1 - ay0) * r.pivot.y + r.anchoredPosition.y + child.transform.localPosition.y;

    const engine::Vec3& e = child.transform.localEuler;
    const engine::Vec3& s = child.transform.localScale;
    // Turning about y shows the back: mirror when the turn faces away.
    const float mirror = std::cos(e.y * 0.01745329f) < 0 ? -1.0f : 1.0f;
    // Applied right to left: scale, turn, then move. The local origin is the pivot, so both
    // scaling and turning happen about it.
    const Affine local = Affine::Translate(px, py) * Affine::Rotate(e.z) * Affine::Scale(s.x * mirror, s.y);
    Placement placed;
    placed.toPixels = parent.toPixels * local;
    placed.rect = {-r.pivot.x * w, -r.pivot.y * h, (1 - r.pivot.x) * w, (1 - r.pivot.y) * h};
    return placed;
}

}  // namespace frontend
