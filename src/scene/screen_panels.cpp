/*
 * Builds the offline earnings window and the alert window, and hands both builders to the registry
 * under their panel numbers. Each builder starts from the shared window frame, adds named labels
 * and buttons placed from the window's centre, and ends with the panel's own component.
 */
#include "core/enums.h"
#include "engine/node.h"
#include "kit/node_kit.h"
#include "scene/playfield.h"
#include "scene/templates/panel_templates.h"
#include "screens/panel_alert.h"
#include "screens/panel_off_line_earning.h"
#include "screens/panel_template_registry.h"

namespace playfield {

using namespace node_kit;

namespace {

void BuildOfflineEarning(engine::Node& panel) {
    // Only its buttons close it: no backdrop button.
    engine::Node& window = panel_templates::Window(panel, {860, 700}, false);
    // Title works out its own width: 860 / 2 - 50 - 45 - 10 = 325 on each side, so 650 in all.
    panel_templates::Title(window, "Offline Earnings", 280, 70, 44);
    Text(window, "LblTime", "00:00:00", {0, 160}, {600, 60}, 40);
    Text(window, "LblCoinAmount", "0", {0, 40}, {600, 80}, 56);
    Button(window, "Btn2X", {-200, -200}, {300, 120}, "2X");
    Button(window, "BtnCollect", {200, -200}, {300, 120}, "Collect");
    panel.AddComponent<PanelOffLineEarning>();
}

void BuildAlert(engine::Node& panel) {
    // Unlike offline earnings, this keeps the default backdrop button behind the window.
    engine::Node& window = panel_templates::Window(panel, {800, 500});
    Text(window, "LblText", "Not enough cash!", {0, 60}, {700, 120}, 44);
    Button(window, "BtnOk", {0, -150}, {260, 110}, "OK");
    panel.AddComponent<PanelAlert>();
}

}  // namespace

void RegisterScreenPanels(PanelTemplateRegistry& panels) {
    panels.Register(PanelNo(Panel::PanelOfflineEarning), "PanelOffLineEarning", BuildOfflineEarning);
    panels.Register(PanelNo(Panel::PanelAlert), "PanelAlert", BuildAlert);
}

}  // namespace playfield
