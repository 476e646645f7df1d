/*
 * Fills one row of the creature shop from its product record and hands a tap on its button to the
 * shop's callback. AssignValues does the whole setup: it finds the parts, stores the data, writes
 * the texts and decides whether the tutorial's arrow shows.
 */
#include "screens/img_cell_dragon_buy.h"

#include <charconv>
#include <string>
#include <utility>

#include "core/app_delegate.h"
#include "core/constants.h"
#include "core/cost_string.h"
#include "engine/node.h"
#include "kit/sound_manager.h"
#include "model/guide.h"
#include "screens/panel_parts/dragon_shop.h"
#include "store/product_info.h"

// `info` must not be null, since its fields are read directly. Parts missing from the row are
// skipped.
void ImgCellDragonBuy::AssignValues(std::shared_ptr<DBProductInfo> info, std::function<void(bool)> callback,
                                    int rowIndex, std::int64_t cheapest) {
    // A recycled copy of the row template must use its own parts, never the template's.
    const engine::Node& root = GetNode();
    LblDagonName = DragonCellParts::LblDagonName.In(root);
    LblEffect = DragonCellParts::LblEffect.In(root);
    ImgDragon = DragonCellParts::ImgDragon.In(root);
    LblPrice = DragonCellParts::LblPrice.In(root);
    BtnBuy = DragonCellParts::BtnBuy.In(root);
    imgArrowBuy = DragonCellParts::ImgArrowBuy.In(root);

    UpdateResourceBar = std::move(callback);
    itemInfo = std::move(info);
    index = rowIndex;
    if (LblDagonName) LblDagonName->text = itemInfo->product_name.value_or("");
    if (ImgDragon)
        ImgDragon->picture = Constants::folderResourcesAnimalIcon + "i" + std::to_string(itemInfo->productid);
    if (LblPrice) LblPrice->text = AppDelegate::GetStringFromValue(GetPrice());
    if (LblEffect) LblEffect->text = EffectText(GetPrice(), cheapest);
    if (BtnBuy) BtnBuy->AddListener([this] { BuyCallBack(); });
    // A recycled row may still show the arrow from its last use, so it is hidden first; only the
    // top row can get it back.
    HideBuyArrow();
    if (index == 0 && guide::WantsCreature()) ShowBuyArrow();
}

// With 100 as the cheapest price, a creature for 500 is described as mining the same as a 100-gem
// one, while the one for 100 gets the plain sentence. A `cheapest` of 0, the default, means there
// is nothing to compare with.
std::string ImgCellDragonBuy::EffectText(std::int64_t price, std::int64_t cheapest) {
    const std::string does = "Works its floor alone; the floor's level sets what it mines.";
    if (price <= cheapest || cheapest <= 0) return does;
    return "Mines the same as a " + std::to_string(cheapest) + "-gem creature: its dearer price buys only its look.";
}

std::int64_t ImgCellDragonBuy::GetPrice() const { return itemInfo ? PriceOf(*itemInfo) : 0; }

std::int64_t ImgCellDragonBuy::PriceOf(const DBProductInfo& info) {
    const std::string price = info.buy_price.value_or("");
    const auto parts = CostString::Split(price, ',');
    if (parts.size() != 2) return 0;
    // Only shown, so a malformed amount reads 0 instead of breaking the row.
    std::int64_t amount = 0;
    const auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), amount);
    // The whole text must be a number: "500" gives 500, while "500x", an empty amount or one too
    // large for 64 bits gives 0.
    return error == std::errc{} && end == parts[1].data() + parts[1].size() ? amount : 0;
}

void ImgCellDragonBuy::BuyCallBack() {
    if (auto* sounds = SoundManager::Instance()) sounds->PlayDragonSound();
    if (UpdateResourceBar) UpdateResourceBar(true);
}

void ImgCellDragonBuy::ShowBuyArrow() {
    if (imgArrowBuy) imgArrowBuy->SetActive(true);
}

void ImgCellDragonBuy::HideBuyArrow() {
    if (imgArrowBuy) imgArrowBuy->SetActive(false);
}
