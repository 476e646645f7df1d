#pragma once
// Keeping the user interface clear of a notch or rounded corners: each panel and the
// resource bar carry a NotchFix, which fits its node to the screen's safe area.
namespace engine {
class Node;
}

namespace playfield {

// A panel that fills its parent fills the safe area instead.
void KeepInSafeArea(engine::Node& panel);

// The bar, built as a band at the top of a parent `parentHeight` tall, becomes a node that
// fills the safe area, with its picture and parts hung from the area's top where the band
// was: a notch pushes the whole bar down by its height.
void HangFromSafeAreaTop(engine::Node& bar, float parentHeight);

}  // namespace playfield
