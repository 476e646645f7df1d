#include "engine/node.h"
#include "kit/node_kit.h"
#include "scene/templates/panel_templates.h"
#include "screens/img_cell_dragon_buy.h"
#include "screens/panel_dragon.h"

namespace panel_templates {

using namespace node_kit;

namespace {

// A shop row: picture, name and a buy button carrying the gem price.
void BuildCell(engine::Node& panel) {
    engine::Node& cell = Box(panel, "CellTemplate", {0, 0}, {800, 180});
    Picture(cell, "shop_row");
    Picture(Box(cell, "ImgDragon", {-300, 0}, {150, 150}), "");
    Text(cell, "LblDagonName", "", {-40, 0}, {340, 60}, 36).align = engine::TextAlign::Left;
    engine::Node& buy = Button(cell, "BtnBuy", {260, 0}, {220, 110}).GetNode();
    Picture(Box(buy, "ImgGem", {-70, 0}, {50, 50}), "gem");
    Text(buy, "LblPrice", "", {20, 0}, {140, 60}, 34);
    // Over the buy button and inside the row, so the list's top edge does not cut it off.
    engine::Node& arrow = Box(cell, "ImgArrowBuy", {260, 64}, {52, 52});
    Picture(arrow, "arrow");
    arrow.SetActive(false);
    cell.AddComponent<ImgCellDragonBuy>();
    cell.SetActive(false);
}

}  // namespace

void BuildDragonShop(engine::Node& panel) {
    engine::Node& window = Window(panel, {900, 1400});
    Title(window, "Dragons", 620, 70, 48);
    engine::Node& bucks = Box(window, "Bucks", {0, 530}, {300, 60});
    Picture(Box(bucks, "ImgGem", {-110, 0}, {50, 50}), "gem");
    Text(window, "LblBucks", "0", {20, 530}, {220, 60}, 36);
    engine::Node& noFloor =
        Text(window, "LblNoFloor", "Unlock a floor without a dragon to place a new one", {0, 460}, {820, 60}, 30)
            .GetNode();
    noFloor.SetActive(false);
    Box(window, "Scroller", {0, -80}, {820, 1040});
    BuildCell(panel);
    panel.AddComponent<PanelDragon>();
}

}  // namespace panel_templates
