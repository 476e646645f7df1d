/*
 * Builds the level-up panel: a window with an empty name label and an empty properties box, and
 * one inactive property row kept on the panel as a pattern, outside that box. PanelLevelUp is
 * added last, once the window and the row exist.
 */
#include "engine/node.h"
#include "kit/node_kit.h"
#include "scene/templates/panel_templates.h"
#include "screens/img_worker_properties.h"
#include "screens/panel_level_up.h"
#include "screens/panel_parts/level_up.h"

namespace panel_templates {

using namespace node_kit;

namespace {

// A property row: icon on the left, title, value and increment beside it.
void BuildPropertyRow(engine::Node& panel) {
    using R = LevelUpRowParts;
    engine::Node& row = Box(panel, LevelUpParts::RowTemplate.Name(), {0, 0}, {760, 100});
    // With anchor and pivot both at the top centre, a row's y is the distance from its parent's
    // top edge to its own. Rows at 0, -100 and -200 therefore stack without a gap, and the
    // 520-tall properties box has room for five.
    row.rect.anchorMin = row.rect.anchorMax = {0.5f, 1};
    row.rect.pivot = {0.5f, 1};
    Picture(row, "property_row");
    Picture(Box(row, R::ImgWorker.Name(), {-320, 0}, {80, 80}), "worker_icon");
    Text(row, R::LblWorker.Name(), "", {-135, 0}, {260, 60}, 32).align = engine::TextAlign::Left;
    Text(row, R::LblCoinPerSec.Name(), "", {100, 0}, {200, 60}, 32);
    Text(row, R::LblPlusT.Name(), "", {290, 0}, {160, 60}, 26);
    row.AddComponent<ImgWorkerProperties>();
    row.SetActive(false);
}

}  // namespace

void BuildLevelUp(engine::Node& panel) {
    using P = LevelUpParts;
    engine::Node& window = Window(panel, {900, 1000}, P::Window, P::BtnCross, &P::BtnCrossBack);
    Text(window, P::LblPanelName.Name(), "", {0, 420}, {700, 70}, 44);
    engine::Node& properties = Box(window, P::Properties.Name(), {0, 0}, {760, 520});
    properties.rect.pivot = {0.5f, 0.5f};
    BuildPropertyRow(panel);
    panel.AddComponent<PanelLevelUp>();
}

}  // namespace panel_templates
