/*
 * Plays touches given in layout coordinates by converting them to reference pixels and feeding
 * them to a PlayerPointer that runs its events on the spot. Drag also advances the world between
 * moves, while Tap and Wheel take no game time. Click asks Look whether the node can be aimed at
 * and TapTarget who would receive the touch, and only then calls Tap.
 */
#include "frontend/finger.h"

#include <cmath>

#include "engine/node.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "frontend/node_sight.h"

namespace frontend {

Finger::Finger(engine::World& world) : world_(world), pointer_(world, [](std::function<void()> event) { event(); }) {}

void Finger::Tap(engine::Vec2 at) {
    const Point pixel = ReferencePixel(at);
    pointer_.Down(pixel);
    pointer_.Up(pixel);
    pointer_.FrameSeen();
}

void Finger::Drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    pointer_.Down(ReferencePixel(from));
    // The small subtraction keeps rounding error from adding a frame, and the minimum of one gives
    // a zero-second drag its single move. For 0.04 s, 2.4 frames round up to 3, each advancing
    // 0.04 / 3 s, so the total stays exact.
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / kFrame - 1e-9)));
    for (int i = 1; i <= frames; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(frames);
        pointer_.Move(ReferencePixel({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}));
        if (seconds > 0) world_.Advance(seconds / frames);
        pointer_.FrameSeen();
    }
    pointer_.Up(ReferencePixel(to));
}

void Finger::Wheel(engine::Vec2 at, float notches) { pointer_.Wheel(ReferencePixel(at), notches); }

const engine::Node* Finger::TapTarget(engine::Vec2 at) const {
    const SceneMap map = pointer_.Map();
    const HitArea* top = PointerRouter::TopAt(ReferencePixel(at), map.HitAreas());
    return top ? top->node.Get() : nullptr;
}

std::string Finger::Click(const engine::Node& node) {
    const std::string path = node.Path();
    auto* button = node.GetComponent<engine::Button>();
    auto* clickable = node.GetComponent<engine::Clickable>();
    if (!button && !clickable) return path + " is neither a button nor tappable";
    const Sight sight = Look(world_, node);
    // Only aimable matters, not the fault: a node whose middle is clipped can still be tapped,
    // because sight.rect is then the part that shows.
    if (!sight.aimable) return path + " is " + sight.why;
    if (button && !button->Interactable()) return path + " is not interactable";
    if (!button && !clickable->onTap) return path + " does nothing when tapped";
    const engine::Vec2 centre = sight.rect.Centre();
    const engine::Node* target = TapTarget(centre);
    // Checked before any touch is sent, so a refused click leaves the game as it was.
    if (target != &node)
        return path + " would not get the tap: " + (target ? target->Path() + " takes it" : "nothing takes taps there");
    Tap(centre);
    return {};
}

}  // namespace frontend
