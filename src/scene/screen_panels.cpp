#include "engine/node.h"
#include "scene/node_kit.h"
#include "scene/playfield.h"
#include "screens/panel_alert.h"
#include "screens/panel_off_line_earning.h"
#include "screens/panel_template_registry.h"

namespace playfield {

using namespace node_kit;

namespace {

// The darkened backdrop and the framed window every panel of the screen manager has.
engine::Node& Window(engine::Node& panel, engine::Vec2 size) {
    Picture(panel, "panel_backdrop", engine::Color{0, 0, 0, 0.6f}).raycastTarget = true;
    engine::Node& window = Box(panel, "Window", {0, 0}, size);
    Picture(window, "panel_window");
    return window;
}

void BuildOfflineEarning(engine::Node& panel) {
    engine::Node& window = Window(panel, {860, 700});
    Text(window, "Title", "Offline Earnings", {0, 280}, {800, 70}, 44);
    Text(window, "LblTime", "00:00:00", {0, 160}, {600, 60}, 40);
    Text(window, "LblCoinAmount", "0", {0, 40}, {600, 80}, 56);
    Button(window, "Btn2X", {-200, -200}, {300, 120}, "2X");
    Button(window, "BtnCollect", {200, -200}, {300, 120}, "Collect");
    Button(window, "BtnCross", {380, 300}, {90, 90}, "X");
    panel.AddComponent<PanelOffLineEarning>();
}

void BuildAlert(engine::Node& panel) {
    engine::Node& window = Window(panel, {800, 500});
    Text(window, "LblText", "Not enough cash!", {0, 60}, {700, 120}, 44);
    Button(window, "BtnOk", {0, -150}, {260, 110}, "OK");
    Button(window, "BtnCross", {350, 200}, {90, 90}, "X");
    Button(panel, "BtnCrossBack", {0, 0}, {1080, 1920});
    // The backdrop button lies under the window.
    panel.Child("BtnCrossBack")->SetAsLastSibling();
    panel.Child("Window")->SetAsLastSibling();
    panel.AddComponent<PanelAlert>();
}

}  // namespace

void RegisterScreenPanels(PanelTemplateRegistry& panels) {
    panels.Register(3, "PanelOffLineEarning", BuildOfflineEarning);
    panels.Register(8, "PanelAlert", BuildAlert);
}

}  // namespace playfield
