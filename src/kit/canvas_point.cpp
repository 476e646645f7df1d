/*
 * Walks from the node up through its parents, adding offsets and ignoring scale and rotation; the
 * ancestor's or root's own offset is left out.
 */
#include "kit/canvas_point.h"

#include "engine/node.h"

engine::Vec2 canvas_point::In(const engine::Node& node, const engine::Node* ancestor) {
    engine::Vec2 point{};
    for (const engine::Node* at = &node; at && at != ancestor && at->Parent(); at = at->Parent()) {
        point.x += at->rect.anchoredPosition.x + at->transform.localPosition.x;
        point.y += at->rect.anchoredPosition.y + at->transform.localPosition.y;
    }
    return point;
}
