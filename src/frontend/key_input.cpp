/*
 * Turns SDL key and gamepad events into router keys and presses them against the buttons and
 * tappables a tap could reach at that moment. HandleKeyEvent translates the event with KeyOf, and
 * PressKey then starts shown nodes, collects the targets with Reachable and passes both to
 * keys::Router. Nothing is kept between presses, so the targets follow the scene as it changes.
 */
#include "frontend/key_input.h"

#include "engine/node.h"
#include "engine/world.h"
#include "frontend/input_observer.h"
#include "frontend/layout.h"
#include "frontend/pointer_router.h"
#include "frontend/scene_map.h"

namespace frontend {

namespace {

// Repeats are dropped before the switch, so holding Escape cannot close one panel after another,
// while a held arrow or Tab goes on moving.
std::optional<keys::Key> KeyboardKey(const SDL_KeyboardEvent& e) {
    if (e.repeat && e.keysym.sym != SDLK_TAB && e.keysym.sym != SDLK_UP && e.keysym.sym != SDLK_DOWN &&
        e.keysym.sym != SDLK_LEFT && e.keysym.sym != SDLK_RIGHT)
        return std::nullopt;  // only a held moving key repeats
    switch (e.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: return keys::Key::Back;
        case SDLK_TAB: return (e.keysym.mod & KMOD_SHIFT) != 0 ? keys::Key::Previous : keys::Key::Next;
        case SDLK_UP: return keys::Key::Up;
        case SDLK_DOWN: return keys::Key::Down;
        case SDLK_LEFT: return keys::Key::Left;
        case SDLK_RIGHT: return keys::Key::Right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if ((e.keysym.mod & KMOD_ALT) != 0) return std::nullopt;  // full screen
            return keys::Key::Press;
        default: return std::nullopt;
    }
}

std::optional<keys::Key> PadKey(const SDL_ControllerButtonEvent& e) {
    switch (e.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return keys::Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return keys::Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return keys::Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return keys::Key::Right;
        case SDL_CONTROLLER_BUTTON_A: return keys::Key::Press;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK: return keys::Key::Back;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<keys::Key> KeyOf(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) return KeyboardKey(event.key);
    if (event.type == SDL_CONTROLLERBUTTONDOWN) return PadKey(event.cbutton);
    return std::nullopt;
}

// Maps the scene at the reference size, where one pixel is one layout unit, so the result does not
// depend on the window's size.
std::vector<keys::Target> Reachable(engine::World& world) {
    const SceneMap map(world, static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight));
    std::vector<keys::Target> targets;
    for (const HitArea& area : map.HitAreas()) {
        if (area.kind != HitArea::Kind::Button && area.kind != HitArea::Kind::Clickable) continue;
        const engine::Node* node = area.node.Get();
        if (!node) continue;
        const LocalRect& r = area.rect;
        // toLocal runs from output pixels to the node's space, so its inverse takes the middle of
        // the rectangle back to a pixel.
        const Point centre = area.toLocal.Inverse().Apply({(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2});
        // A whole-screen button behind a panel's window is covered there by the window.
        const HitArea* top = PointerRouter::TopAt(centre, map.HitAreas());
        if (!top || top->node.Get() != node) continue;  // covered, or its centre off screen
        // Pixels count y downwards and targets upwards: a centre at pixel y 300 becomes 1620.
        targets.push_back({area.node, {centre.x, kReferenceHeight - centre.y}});
    }
    return targets;
}

bool PressKey(engine::World& world, keys::Key key) {
    world.StartShown();  // a panel opened just before binds its buttons in Start
    return keys::Router::Press(world, key, Reachable(world));
}

// The result says only that the event was a router key. It is true even when PressKey returned
// false, in which case the observer hears nothing.
bool HandleKeyEvent(engine::World& world, const SDL_Event& event, InputObserver* observer) {
    const std::optional<keys::Key> key = KeyOf(event);
    if (key && PressKey(world, *key) && observer) observer->KeyPressed(keys::NameOf(*key));
    return key.has_value();
}

}  // namespace frontend
