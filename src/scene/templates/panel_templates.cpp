#include "scene/templates/panel_templates.h"

#include "core/enums.h"
#include "engine/node.h"
#include "kit/node_kit.h"
#include "screens/panel_parts/dragon_shop.h"
#include "screens/panel_parts/level_up.h"
#include "screens/panel_template_registry.h"

namespace panel_templates {

using namespace node_kit;

void RegisterPanels(PanelTemplateRegistry& panels) {
    panels.Register(PanelNo(Panel::PanelLevelUp), std::string(LevelUpParts::Template), BuildLevelUp);
    panels.Register(PanelNo(Panel::PanelDragon), std::string(DragonShopParts::Template), BuildDragonShop);
}

namespace {
constexpr float kCloseSize = 90, kCloseInset = 50;  // from the window's corner to the button's centre
}  // namespace

engine::Node& Window(engine::Node& panel, engine::Vec2 size, const panel_parts::Node& window,
                     const panel_parts::Button& close, const panel_parts::Button* backdrop) {
    Picture(panel, "panel_backdrop", engine::Color{0, 0, 0, 0.6f}).raycastTarget = true;
    if (backdrop) Button(panel, backdrop->Name(), {0, 0}, {1080, 1920});
    engine::Node& frame = Box(panel, window.Name(), {0, 0}, size);
    // The window takes the taps that miss its buttons, so only a tap beside it closes.
    Picture(frame, "panel_window").raycastTarget = true;
    CloseButton(frame, close, {size.x / 2 - kCloseInset, size.y / 2 - kCloseInset});
    return frame;
}

engine::Node& CloseButton(engine::Node& parent, const panel_parts::Button& close, engine::Vec2 position) {
    engine::Node& node = Button(parent, close.Name(), position, {kCloseSize, kCloseSize}, "X").GetNode();
    // Drawn by one picture whatever the panel calls its button ("BtnBack" would read as a backdrop).
    node.GetComponent<engine::Image>()->picture = "button_Close";
    return node;
}

engine::Label& Title(engine::Node& window, const panel_parts::Label& title, std::string text, float y, float height,
                     float fontSize) {
    const float clear = window.rect.sizeDelta.x / 2 - kCloseInset - kCloseSize / 2 - 10;
    return Text(window, title.Name(), std::move(text), {0, y}, {2 * clear, height}, fontSize);
}

}  // namespace panel_templates
