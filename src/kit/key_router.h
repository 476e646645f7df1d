#pragma once
// The keys a player plays with, from the keyboard, a gamepad or the automation: Back closes
// what is on top as its own close button does, the moving keys walk a focus over what can
// be tapped on the top layer, Press taps the focused thing. The scene says what is on top
// and what Back does there; the front end says what can be tapped where.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lifetime.h"
#include "engine/math.h"

namespace engine {
class Node;
class World;
}  // namespace engine

namespace keys {

enum class Key { Back, Next, Previous, Up, Down, Left, Right, Press };

// The automation's and the docs' names: Escape and Backspace (Back), Tab, Shift+Tab, Up,
// Down, Left, Right, Return and Enter (Press).
std::optional<Key> Named(std::string_view name);
std::string Names();               // all of them, for a refusal
std::string_view NameOf(Key key);  // the first name of the key: what a recording writes

// Something a tap reaches, with the layout point (1080 x 1920, y up) a tap would aim at.
struct Target {
    engine::Weak<engine::Node> node;
    engine::Vec2 centre;
};

// What is on top: the node whose targets the focus walks (none: every target), and what
// Back does there.
struct Layer {
    const engine::Node* node = nullptr;
    std::function<void()> back;
    bool overlay = false;  // drawn over the game by a service (an advertisement, the rating card)
};

class Router {
  public:
    using TopLayer = std::function<Layer(engine::World&)>;
    // The scene's say over what is on top; until installed, Back does nothing.
    static void Install(TopLayer top);
    static void Clear();

    // `reachable`: every target a tap would reach now, topmost drawn last. Whether the key
    // went to the game: false on an overlay, which a recording leaves to its service.
    static bool Press(engine::World& world, Key key, const std::vector<Target>& reachable);
    // The focused node while it lives; null before the first moving key and after Back.
    static const engine::Node* Focused();

  private:
    static void PressOn(const Layer& layer, Key key, const std::vector<Target>& reachable);
};

}  // namespace keys
