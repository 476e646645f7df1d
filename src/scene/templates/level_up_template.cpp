/*
 * Builds the upgrade panel: a window with arrows to both sides, an empty properties area and an
 * upgrade button, plus one inactive row that serves as a pattern. Labels left empty here have no
 * text until other code sets it.
 */
#include "engine/node.h"
#include "kit/node_kit.h"
#include "scene/templates/panel_templates.h"
#include "screens/img_worker_properties.h"
#include "screens/panel_level_up.h"

namespace panel_templates {

using namespace node_kit;

namespace {

// A property row: icon on the left, title, value and increment beside it.
void BuildPropertyRow(engine::Node& panel) {
    engine::Node& row = Box(panel, "RowTemplate", {0, 0}, {760, 100});
    // Anchors and pivot both sit at the top centre, so y = 0 puts the row's upper edge on its
    // parent's, and a row one place lower needs y = -100.
    row.rect.anchorMin = row.rect.anchorMax = {0.5f, 1};
    row.rect.pivot = {0.5f, 1};
    Picture(row, "property_row");
    Picture(Box(row, "ImgWorker", {-320, 0}, {80, 80}), "worker_icon");
    Text(row, "LblWorker", "", {-100, 0}, {340, 60}, 32).align = engine::TextAlign::Left;
    Text(row, "LblCoinPerSec", "", {170, 0}, {200, 60}, 32);
    Text(row, "LblPlusT", "", {320, 0}, {100, 60}, 28);
    row.AddComponent<ImgWorkerProperties>();
    row.SetActive(false);
}

}  // namespace

void BuildLevelUp(engine::Node& panel) {
    engine::Node& window = Window(panel, {900, 1000});
    // The right edge at 350 stays 5 short of the close button, which begins at 450 - 50 - 45 =
    // 355.
    Text(window, "LblPanelName", "", {0, 420}, {700, 70}, 44);
    Button(window, "BtnLeft", {-400, 300}, {90, 90}, "<");
    Button(window, "BtnRight", {400, 300}, {90, 90}, ">");
    engine::Node& properties = Box(window, "Properties", {0, 0}, {760, 520});
    properties.rect.pivot = {0.5f, 0.5f};
    engine::Node& update = Button(window, "BtnUpdate", {0, -400}, {320, 120}, "Upgrade").GetNode();
    Text(update, "LblUpdatePrice", "", {0, -40}, {320, 40}, 28);
    BuildPropertyRow(panel);
    panel.AddComponent<PanelLevelUp>();
}

}  // namespace panel_templates
