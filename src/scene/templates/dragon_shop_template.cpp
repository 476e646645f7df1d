/*
 * Builds the creature shop's panel: a window with the gem balance, a hidden notice and an empty
 * scroller, and beside the window one inactive row. That row hangs from the panel itself, so the
 * scroller starts with no rows and the pattern row stays out of its content. The components are
 * added after the nodes they belong with: ImgCellDragonBuy on the finished row, PanelDragon on the
 * finished panel.
 */
#include "engine/node.h"
#include "kit/node_kit.h"
#include "scene/templates/panel_templates.h"
#include "screens/img_cell_dragon_buy.h"
#include "screens/panel_dragon.h"
#include "screens/panel_parts/dragon_shop.h"

namespace panel_templates {

using namespace node_kit;

namespace {

// A shop row: picture, name and a buy button carrying the gem price.
void BuildCell(engine::Node& panel) {
    using C = DragonCellParts;
    engine::Node& cell = Box(panel, DragonShopParts::CellTemplate.Name(), {0, 0}, {800, 180});
    Picture(cell, "shop_row");
    Picture(Box(cell, C::ImgDragon.Name(), {-300, 0}, {150, 150}), "");
    Text(cell, C::LblDagonName.Name(), "", {-40, 35}, {340, 60}, 36).align = engine::TextAlign::Left;
    Text(cell, C::LblEffect.Name(), "", {-40, -35}, {340, 70}, 22).align = engine::TextAlign::Left;
    engine::Node& buy = Button(cell, C::BtnBuy.Name(), {260, 0}, {220, 110}).GetNode();
    Picture(Box(buy, C::ImgGem.Name(), {-70, 0}, {50, 50}), "gem");
    Text(buy, C::LblPrice.Name(), "", {20, 0}, {140, 60}, 34);
    // Over the buy button and inside the row, so the list's top edge does not cut it off.
    engine::Node& arrow = Box(cell, C::ImgArrowBuy.Name(), {260, 64}, {52, 52});
    // Centred at 64 and 52 tall, the arrow reaches 90, exactly the top edge of the 180-tall row; a
    // larger one would stick out.
    Picture(arrow, "arrow");
    arrow.SetActive(false);
    cell.AddComponent<ImgCellDragonBuy>();
    cell.SetActive(false);
}

}  // namespace

void BuildDragonShop(engine::Node& panel) {
    using P = DragonShopParts;
    engine::Node& window = Window(panel, {900, 1400}, P::Window, P::BtnCross, &P::BtnCrossBack);
    Title(window, P::Title, "Dragons", 620, 70, 48);
    engine::Node& bucks = Box(window, P::Bucks.Name(), {0, 530}, {300, 60});
    Picture(Box(bucks, P::BucksGem.Name(), {-110, 0}, {50, 50}), "gem");
    // The figure is a child of the window, not of the Bucks box that holds the gem, so moving or
    // hiding that box leaves the figure where it is.
    Text(window, P::LblBucks.Name(), "0", {20, 530}, {220, 60}, 36);
    engine::Node& noFloor = Text(window, P::LblNoFloor.Name(), "Unlock a floor without a dragon to place a new one",
                                 {0, 460}, {820, 60}, 30)
                                .GetNode();
    noFloor.SetActive(false);
    // The list is 820 wide, which leaves 10 on either side of an 800-wide row.
    Box(window, P::Scroller.Name(), {0, -80}, {820, 1040});
    BuildCell(panel);
    panel.AddComponent<PanelDragon>();
}

}  // namespace panel_templates
