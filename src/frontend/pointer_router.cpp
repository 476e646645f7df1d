/*
 * Decides what a press, drag, release or wheel turn acts on, given hit areas in drawing order, and
 * hands the resulting action to deliver_. Down remembers the target, its kind and the list under
 * it; Move turns the press into a drag past a threshold; Up taps only if the pointer is still on
 * the same target and did not drag. Nodes are held weakly and looked up again when an action runs,
 * because they may be destroyed between the two.
 */
#include "frontend/pointer_router.h"

#include <cmath>

#include "engine/node.h"
#include "engine/scroll_area.h"
#include "engine/scroll_list.h"
#include "engine/ui.h"

namespace frontend {

namespace {
// A node counts as its own ancestor here, so a list that is itself the top area is not taken as
// covered.
bool IsAncestor(const engine::Node* maybeAncestor, const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->Parent())
        if (n == maybeAncestor) return true;
    return false;
}
}  // namespace

// Walks backwards because the last area drawn lies on top. Scroll areas are passed over, but a
// blocker is returned, so that it hides what is beneath it.
const HitArea* PointerRouter::TopAt(Point pixel, const std::vector<HitArea>& areas) {
    for (auto it = areas.rbegin(); it != areas.rend(); ++it)
        if (it->kind != HitArea::Kind::Scroll && it->node && it->Contains(pixel)) return &*it;
    return nullptr;
}

PointerRouter::Found PointerRouter::Find(Point pixel, const std::vector<HitArea>& areas) {
    Found found;
    const HitArea* top = TopAt(pixel, areas);
    if (top && top->kind != HitArea::Kind::Blocker) found.target = top;
    for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
        if (it->kind != HitArea::Kind::Scroll || !it->node || !it->Contains(pixel)) continue;
        // Drawn after the list, what lies on it must be part of it, or the list is covered;
        // what was drawn before it (its panel's window, a backdrop) lies beneath.
        const bool topIsAbove = top && top > &*it;
        // Stops the search instead of trying the next list: whatever covers this one also covers
        // those drawn before it.
        if (topIsAbove && !IsAncestor(it->node.Get(), top->node.Get())) break;
        found.scroll = &*it;
        break;
    }
    return found;
}

void PointerRouter::Down(Point pixel, const std::vector<HitArea>& areas, float pixelsPerUnit) {
    const Found found = Find(pixel, areas);
    held_ = true;
    dragging_ = false;
    down_ = last_ = pixel;
    pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    target_ = found.target ? found.target->node : engine::Weak<engine::Node>{};
    // A press on nothing also gets the kind Button, so code that acts on a button checks target_
    // too.
    kind_ = found.target ? found.target->kind : HitArea::Kind::Button;
    scroll_ = found.scroll ? found.scroll->node : engine::Weak<engine::Node>{};
    if (kind_ == HitArea::Kind::Slider) {
        scroll_ = {};  // the slider takes the press, not the list it lies on
        // The slider's map and rectangle are kept from the press, so later moves are measured
        // against the place where it was pressed.
        sliderToLocal_ = found.target->toLocal;
        sliderRect_ = found.target->rect;
        Slide(pixel);
    }
    if (kind_ == HitArea::Kind::Button && target_)
        deliver_([button = target_] {
            if (auto* b = PressedButton(button)) b->Press();
        });
}

engine::Button* PointerRouter::PressedButton(const engine::Weak<engine::Node>& node) {
    engine::Node* n = node.Get();
    return n && !n->IsDestroyed() ? n->GetComponent<engine::Button>() : nullptr;
}

// Ends a button's hold without clicking it, for a press that became a drag or slid off.
void PointerRouter::LetGo() {
    if (kind_ != HitArea::Kind::Button || !target_) return;
    deliver_([button = target_] {
        if (auto* b = PressedButton(button)) b->Release();
    });
}

float PointerRouter::Move(Point pixel) {
    if (!held_) return 0;
    // The distance is compared in layout units, so the threshold feels the same at any window
    // size: 10 pixels at 0.5 pixels per unit count as 20.
    if (!dragging_ && std::hypot(pixel.x - down_.x, pixel.y - down_.y) / pixelsPerUnit_ > kDragThreshold) {
        // The list follows the finger from where it pressed, not from where it counted as a drag.
        dragging_ = true;
        last_ = down_;
        LetGo();  // a drag is no hold
    }
    if (kind_ == HitArea::Kind::Slider) Slide(pixel);
    float scrolled = 0;
    // At 0.5 pixels per unit, going from y 800 up to 760 gives (800 - 760) / 0.5 = 80, a scroll
    // towards later content.
    if (dragging_ && scroll_) {
        // The finger going up pulls the column up: later floors come into view.
        scrolled = (last_.y - pixel.y) / pixelsPerUnit_;
        ScrollBy(scroll_, scrolled);
    }
    last_ = pixel;
    return scrolled;
}

bool PointerRouter::Up(Point pixel, const std::vector<HitArea>& areas) {
    if (!held_) return false;
    held_ = false;
    if (kind_ == HitArea::Kind::Slider && target_) {
        Slide(pixel);
        return !dragging_;  // a press without a slide counts as a tap there
    }
    if (dragging_) return false;
    const Found found = Find(pixel, areas);
    // The release must find the target pressed at first, so something that has since appeared over
    // it stops the tap.
    if (!found.target || found.target->node.Get() != target_.Get()) {  // slid off
        LetGo();
        return false;
    }
    // Copies, so the action does not depend on members that a later press overwrites.
    const engine::Weak<engine::Node> node = target_;
    const HitArea::Kind kind = kind_;
    deliver_([node, kind] {
        engine::Node* n = node.Get();
        if (!n || n->IsDestroyed()) return;
        if (kind == HitArea::Kind::Button) {
            // A hold that clicked already has bought what the player held it for.
            if (auto* button = n->GetComponent<engine::Button>(); button && !button->Release()) button->Click();
        } else if (auto* clickable = n->GetComponent<engine::Clickable>()) {
            clickable->Tap();
        }
    });
    return true;
}

// The sign is turned round because a positive scroll shows later content: one positive notch
// scrolls back by kWheelStep.
bool PointerRouter::Wheel(float notches, Point pixel, const std::vector<HitArea>& areas) {
    const Found found = Find(pixel, areas);
    if (!found.scroll) return false;
    ScrollBy(found.scroll->node, -notches * kWheelStep);
    return true;
}

void PointerRouter::ScrollBy(const engine::Weak<engine::Node>& list, float delta) {
    if (!list || delta == 0) return;
    deliver_([list, delta] {
        engine::Node* n = list.Get();
        if (!n || n->IsDestroyed()) return;
        if (auto* scroll = n->GetComponent<engine::ScrollList>())
            scroll->ScrollBy(delta);
        else if (auto* area = n->GetComponent<engine::ScrollArea>())
            area->ScrollBy(delta);
    });
}

// The fraction is not clamped here, and a pointer past either end gives a value below 0 or above
// 1. With a rectangle from -100 to 100, a local x of 50 gives 0.75. An empty width is skipped to
// avoid dividing by zero.
void PointerRouter::Slide(Point pixel) {
    if (sliderRect_.Width() <= 0) return;
    const float fraction = (sliderToLocal_.Apply(pixel).x - sliderRect_.x0) / sliderRect_.Width();
    deliver_([slider = target_, fraction] {
        engine::Node* n = slider.Get();
        if (!n || n->IsDestroyed()) return;
        if (auto* s = n->GetComponent<engine::Slider>()) s->SlideTo(fraction);
    });
}

// Answers only while the press is still down and has not become a drag, so ask before Up.
bool PointerRouter::HoldClicked() const {
    if (!held_ || dragging_ || kind_ != HitArea::Kind::Button) return false;
    const engine::Button* button = PressedButton(target_);
    return button && button->HoldClicked();
}

const engine::Node* PointerRouter::Pressed() const {
    if (!held_ || dragging_ || kind_ != HitArea::Kind::Button) return nullptr;
    return target_.Get();
}

}  // namespace frontend
