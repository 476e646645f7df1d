#pragma once
// The templates of the upgrade panel and the creature shop, built in code, and their
// registration by panel number; and the window frame and title every panel is built on.
#include <string>

#include "engine/math.h"
#include "kit/panel_parts.h"

namespace engine {
class Label;
class Node;
}  // namespace engine
class PanelTemplateRegistry;

namespace panel_templates {

// The worker-house panel (2) and the creature shop (5).
void RegisterPanels(PanelTemplateRegistry& panels);

void BuildLevelUp(engine::Node& panel);
void BuildDragonShop(engine::Node& panel);

// The darkened backdrop, a full-screen `backdrop` button under the window (when given), and
// the framed `window` of `size` with its `close` button in the top right corner; returns
// the window. Names come from the panel's declared parts.
engine::Node& Window(engine::Node& panel, engine::Vec2 size, const panel_parts::Node& window,
                     const panel_parts::Button& close, const panel_parts::Button* backdrop);
// The close button every panel shows, one look for all: a red square with an X.
engine::Node& CloseButton(engine::Node& parent, const panel_parts::Button& close, engine::Vec2 position);
// A window's `title` at height `y`, as wide as the window allows beside its close button,
// so that the button is never drawn under it.
engine::Label& Title(engine::Node& window, const panel_parts::Label& title, std::string text, float y, float height,
                     float fontSize);

}  // namespace panel_templates
