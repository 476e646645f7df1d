/*
 * Supplies the builders for four panels (offline earnings, alert, quit and reset) and registers
 * each under its panel number and template name. Each builder gets its frame from
 * panel_templates::Window, places labels and buttons by offsets from the window's centre with y
 * upwards, and adds the panel's component last, when the named nodes are already there. The node
 * names come from the parts structs, so the texts and sizes here can change without touching a
 * name.
 */
#include "core/enums.h"
#include "engine/node.h"
#include "kit/node_kit.h"
#include "scene/playfield.h"
#include "scene/templates/panel_templates.h"
#include "screens/panel_alert.h"
#include "screens/panel_off_line_earning.h"
#include "screens/panel_parts/alert.h"
#include "screens/panel_parts/offline_earning.h"
#include "screens/panel_parts/quit.h"
#include "screens/panel_parts/reset.h"
#include "screens/panel_quit.h"
#include "screens/panel_reset.h"
#include "screens/panel_template_registry.h"

namespace playfield {

using namespace node_kit;

namespace {

// LblCap and LblNote start empty but keep bands of their own, -32 to 12 and -115 to -45. The
// buttons' top edge is at -140, so either label can be filled without moving anything.
void BuildOfflineEarning(engine::Node& panel) {
    using P = OffLineEarningParts;
    // Only its buttons close it: no backdrop button.
    engine::Node& window = panel_templates::Window(panel, {860, 700}, P::Window, P::BtnCross, nullptr);
    panel_templates::Title(window, P::Title, "Offline Earnings", 280, 70, 44);
    Text(window, P::LblTime.Name(), "00:00:00", {0, 160}, {600, 60}, 40);
    Text(window, P::LblCoinAmount.Name(), "0", {0, 60}, {600, 80}, 56);
    Text(window, P::LblCap.Name(), "", {0, -10}, {780, 44}, 28);
    Text(window, P::LblNote.Name(), "", {0, -80}, {780, 70}, 28);
    Button(window, P::Btn2X.Name(), {-200, -200}, {300, 120}, "2X");
    Button(window, P::BtnCollect.Name(), {200, -200}, {300, 120}, "Collect");
    panel.AddComponent<PanelOffLineEarning>();
}

void BuildAlert(engine::Node& panel) {
    using P = AlertParts;
    engine::Node& window = panel_templates::Window(panel, {800, 500}, P::Window, P::BtnCross, &P::BtnCrossBack);
    // The cash-shortage listener opens this panel by number and passes no text, so the default
    // text is the message for that case.
    Text(window, P::LblText.Name(), "Not enough cash!", {0, 60}, {700, 120}, 44);
    Button(window, P::BtnOk.Name(), {0, -150}, {260, 110}, "OK");
    panel.AddComponent<PanelAlert>();
}

void BuildQuit(engine::Node& panel) {
    using P = QuitParts;
    engine::Node& window = panel_templates::Window(panel, {800, 460}, P::Window, P::BtnCross, &P::BtnCrossBack);
    panel_templates::Title(window, P::Title, "Quit the game?", 80, 80, 48);
    Button(window, P::BtnQuit.Name(), {-180, -110}, {300, 110}, "Quit");
    Button(window, P::BtnStay.Name(), {180, -110}, {300, 110}, "Keep playing");
    panel.AddComponent<PanelQuit>();
}

void BuildReset(engine::Node& panel) {
    using P = ResetParts;
    engine::Node& window = panel_templates::Window(panel, {900, 820}, P::Window, P::BtnCross, &P::BtnCrossBack);
    // Title takes its width from the window: 900 / 2 - 50 - 45 - 10 = 345 to each side, 690 in
    // all. The close button spans 355 to 445, which leaves 10 between them at the height they
    // share.
    panel_templates::Title(window, P::Title, "Start the shaft again?", 300, 80, 48);
    Text(window, P::LblMultiplier.Name(), "", {0, 170}, {820, 70}, 36).bold = true;
    Text(window, P::LblLost.Name(), "Goes: every floor and level, and the cash", {0, 45}, {820, 120}, 30);
    // The two notes are 120 tall and span -15 to 105 and -150 to -30; the buttons begin at -205. A
    // longer text has to fit its own band.
    Text(window, P::LblKept.Name(), "Stays: the creatures, gems, settings, statistics, multiplier", {0, -90},
         {820, 120}, 30);
    Button(window, P::BtnReset.Name(), {-200, -260}, {340, 110}, "Start again");
    Button(window, P::BtnKeep.Name(), {200, -260}, {340, 110}, "Keep playing");
    panel.AddComponent<PanelReset>();
}

}  // namespace

// The builders are handed over here, not run, so this has to come before playfield::Build, which
// gives a template to each panel registered by then.
void RegisterScreenPanels(PanelTemplateRegistry& panels) {
    panels.Register(PanelNo(Panel::PanelOfflineEarning), std::string(OffLineEarningParts::Template),
                    BuildOfflineEarning);
    panels.Register(PanelNo(Panel::PanelAlert), std::string(AlertParts::Template), BuildAlert);
    panels.Register(PanelNo(Panel::PanelQuit), std::string(QuitParts::Template), BuildQuit);
    panels.Register(PanelNo(Panel::PanelReset), std::string(ResetParts::Template), BuildReset);
}

}  // namespace playfield
