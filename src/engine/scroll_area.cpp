/*
 * Keeps a scroll offset between 0 and the content height that the viewport cannot hold; ScrollBy
 * and SetContentHeight clamp through SetScrollPosition.
 */
#include "engine/scroll_area.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {

void ScrollArea::SetScrollPosition(float position) { scroll_ = std::clamp(position, 0.0f, MaxScroll()); }

void ScrollArea::ScrollBy(float delta) { SetScrollPosition(scroll_ + delta); }

void ScrollArea::SetContentHeight(float height) {
    contentHeight_ = std::max(0.0f, height);
    SetScrollPosition(scroll_);
}

float ScrollArea::ViewportHeight() const { return GetNode().rect.sizeDelta.y; }

void ScrollArea::SetOverhang(float overhang) { overhang_ = std::max(0.0f, overhang); }

// With an overhang of 30, an offset of 10 leaves 20, and 30 or more leaves 0.
float ScrollArea::ShownAboveTop() const { return std::max(0.0f, overhang_ - scroll_); }

float ScrollArea::MaxScroll() const { return std::max(0.0f, contentHeight_ - ViewportHeight()); }

}  // namespace engine
