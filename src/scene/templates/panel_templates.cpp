#include "scene/templates/panel_templates.h"

#include "core/enums.h"
#include "kit/node_kit.h"
#include "screens/panel_template_registry.h"

namespace panel_templates {

using namespace node_kit;

void RegisterPanels(PanelTemplateRegistry& panels) {
    panels.Register(PanelNo(Panel::PanelLevelUp), "PanelLevelUp", BuildLevelUp);
    panels.Register(PanelNo(Panel::PanelDragon), "PanelDragon", BuildDragonShop);
}

engine::Node& Window(engine::Node& panel, engine::Vec2 size, bool backdropButton) {
    Picture(panel, "panel_backdrop", engine::Color{0, 0, 0, 0.6f}).raycastTarget = true;
    if (backdropButton) Button(panel, "BtnCrossBack", {0, 0}, {1080, 1920});
    engine::Node& window = Box(panel, "Window", {0, 0}, size);
    // The window takes the taps that miss its buttons, so only a tap beside it closes.
    Picture(window, "panel_window").raycastTarget = true;
    Button(window, "BtnCross", {size.x / 2 - 50, size.y / 2 - 50}, {90, 90}, "X");
    return window;
}

}  // namespace panel_templates
