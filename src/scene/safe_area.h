#pragma once
// Keeping the user interface clear of a notch or rounded corners: each panel and the
// resource bar carry a NotchFix, which fits its node to the screen's safe area.
namespace engine {
class Node;
}

namespace playfield {

// A panel that fills its parent fills the safe area instead.
void KeepInSafeArea(engine::Node& panel);

enum class SafeAreaEdge { Top, Bottom };

// The bar, built as a band at an edge of a parent `parentHeight` tall, becomes a node that
// fills the safe area, with its picture and parts hung from that edge of the area where the
// band was: a notch or a rounded corner pushes the whole bar in by its height.
void HangFromSafeAreaEdge(engine::Node& bar, float parentHeight, SafeAreaEdge edge);

}  // namespace playfield
