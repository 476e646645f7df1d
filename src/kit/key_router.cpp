/*
 * Turns a key into a step of the focus, a tap or a Back on the top layer. Press asks the installed
 * callback for that layer, and PressOn narrows the reachable targets to it, sorts them in reading
 * order and moves or taps from the focused one. The focus is a weak handle in one shared state,
 * checked against the targets afresh at each press.
 */
#include "kit/key_router.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/node.h"
#include "engine/singletons.h"
#include "engine/ui.h"

namespace keys {

namespace {

struct Name {
    std::string_view name;
    Key key;
};
// Order matters where a key has two names: NameOf gives the first, so Back reads "Escape" and
// Press "Return".
constexpr std::array kNames{
    Name{"Escape", Key::Back},  Name{"Backspace", Key::Back}, Name{"Tab", Key::Next},  Name{"Shift+Tab", Key::Previous},
    Name{"Up", Key::Up},        Name{"Down", Key::Down},      Name{"Left", Key::Left}, Name{"Right", Key::Right},
    Name{"Return", Key::Press}, Name{"Enter", Key::Press},
};

struct State {
    Router::TopLayer top;
    engine::Weak<engine::Node> focused;
};

State& Current() {
    static State state;
    return state;
}

// A node counts as below itself, so a layer's own node can be a target.
bool Below(const engine::Node* ancestor, const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->Parent())
        if (n == ancestor) return true;
    return false;
}

// The targets on the top layer in reading order: rows from the top, each from the left.
std::vector<const Target*> OnLayer(const Layer& layer, const std::vector<Target>& reachable) {
    // These point into `reachable`, so the list must not outlive it or see it change.
    std::vector<const Target*> on;
    for (const Target& target : reachable) {
        const engine::Node* node = target.node.Get();
        if (!node || (layer.node && !Below(layer.node, node))) continue;
        // A node listed twice keeps its first entry, or Next would stop on it twice.
        if (std::none_of(on.begin(), on.end(), [&](const Target* t) { return t->node.Get() == node; }))
            on.push_back(&target);
    }
    constexpr float kRow = 40;  // centres this close in height read as one row
    // Rounds to fixed bands, since comparing differences between pairs would not give the sort a
    // consistent order. Heights 400 and 410 both fall in band -10; 440 falls in -11 and comes
    // first.
    const auto row = [](const Target* t) { return std::lround(-t->centre.y / kRow); };
    std::stable_sort(on.begin(), on.end(), [&](const Target* a, const Target* b) {
        return row(a) != row(b) ? row(a) < row(b) : a->centre.x < b->centre.x;
    });
    return on;
}

// The nearest target from `from` in the direction, the sideways distance counting double:
// first among those within 45 degrees of it, else anywhere on that side.
const Target* Toward(const std::vector<const Target*>& on, const Target& from, engine::Vec2 direction) {
    const auto nearest = [&](bool inCone) {
        const Target* best = nullptr;
        float bestScore = 0;
        for (const Target* t : on) {
            const float dx = t->centre.x - from.centre.x, dy = t->centre.y - from.centre.y;
            const float along = dx * direction.x + dy * direction.y;
            const float across = std::fabs(dx * direction.y - dy * direction.x);
            // Asking for at least 1 along the direction drops the starting target itself and
            // whatever is level with it or behind.
            if (along < 1 || (inCone && across > along)) continue;
            // Going up from (0, 0), a target at (0, 100) scores 100 and one at (30, 60) scores 60
            // + 2 * 30 = 120, so the straight one wins though it is farther.
            const float score = along + 2 * across;
            if (!best || score < bestScore) {
                best = t;
                bestScore = score;
            }
        }
        return best;
    };
    const Target* inCone = nearest(true);
    return inCone ? inCone : nearest(false);
}

void Tap(engine::Node& node) {
    // A node with both components is clicked as a button, never tapped twice.
    if (auto* button = node.GetComponent<engine::Button>())
        button->Click();
    else if (auto* clickable = node.GetComponent<engine::Clickable>())
        clickable->Tap();
}

}  // namespace

std::optional<Key> Named(std::string_view name) {
    for (const Name& n : kNames)
        if (n.name == name) return n.key;
    return std::nullopt;
}

std::string Names() {
    std::string all;
    for (const Name& n : kNames) all += (all.empty() ? "" : ", ") + std::string(n.name);
    return all;
}

std::string_view NameOf(Key key) {
    for (const Name& n : kNames)
        if (n.key == key) return n.name;
    return {};
}

void Router::Install(TopLayer top) {
    Current().top = std::move(top);
    engine::Singletons::Register("KeyRouter", Clear);
}

void Router::Clear() { Current() = State{}; }

const engine::Node* Router::Focused() { return Current().focused.Get(); }

bool Router::Press(engine::World& world, Key key, const std::vector<Target>& reachable) {
    State& state = Current();
    // With no callback installed the empty layer has no node and no back, so the focus walks every
    // target and Back only drops the focus.
    const Layer layer = state.top ? state.top(world) : Layer{};
    PressOn(layer, key, reachable);
    // Read from the layer as it was before the key acted, so a Back that closes an overlay still
    // returns false.
    return !layer.overlay;
}

void Router::PressOn(const Layer& layer, Key key, const std::vector<Target>& reachable) {
    State& state = Current();
    if (key == Key::Back) {
        state.focused = {};
        if (layer.back) layer.back();
        return;
    }
    const std::vector<const Target*> on = OnLayer(layer, reachable);
    if (on.empty()) {
        state.focused = {};
        return;
    }
    // A focus that has died or lies outside this layer is not found, so even Press then only
    // places the focus and taps nothing.
    const auto at = std::find_if(on.begin(), on.end(), [&](const Target* t) { return t->node.Get() == Focused(); });
    if (at == on.end()) {  // nothing focused here yet: the first key shows where the focus starts
        const Target* first = key == Key::Previous ? on.back() : on.front();
        state.focused = first->node;
        return;
    }
    const auto index = static_cast<std::size_t>(at - on.begin());
    const Target* next = *at;
    switch (key) {
        case Key::Next: next = on[(index + 1) % on.size()]; break;
        // Adding the size first keeps the unsigned index from wrapping below zero: from 0 of 3, (0
        // + 3 - 1) % 3 is 2.
        case Key::Previous: next = on[(index + on.size() - 1) % on.size()]; break;
        case Key::Up: next = Toward(on, **at, {0, 1}); break;
        case Key::Down: next = Toward(on, **at, {0, -1}); break;
        case Key::Left: next = Toward(on, **at, {-1, 0}); break;
        case Key::Right: next = Toward(on, **at, {1, 0}); break;
        case Key::Press:
            // Returns without assigning the focus, so it stays on the tapped node for as long as
            // that lives.
            if (engine::Node* node = (*at)->node.Get()) Tap(*node);
            return;
        case Key::Back: return;
    }
    // Toward gives null when nothing lies on that side; the focus then stays put.
    if (next) state.focused = next->node;
}

}  // namespace keys
