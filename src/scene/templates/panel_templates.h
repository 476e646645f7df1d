#pragma once
// The templates of the upgrade panel and the creature shop, built in code, and their
// registration by panel number.
#include "engine/math.h"

namespace engine {
class Node;
}
class PanelTemplateRegistry;

namespace panel_templates {

// The worker-house panel (2) and the creature shop (5).
void RegisterPanels(PanelTemplateRegistry& panels);

void BuildLevelUp(engine::Node& panel);
void BuildDragonShop(engine::Node& panel);

// The darkened backdrop, a full-screen "BtnCrossBack" under the window (unless
// `backdropButton` is false), and the framed "Window" of `size` with its "BtnCross" in the
// top right corner; returns the window.
engine::Node& Window(engine::Node& panel, engine::Vec2 size, bool backdropButton = true);

}  // namespace panel_templates
