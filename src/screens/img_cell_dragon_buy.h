#pragma once
// One row of the creature shop: name, picture, what the creature does and its gem price,
// with its buy button and the tutorial's pointer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/ui.h"

class DBProductInfo;

class ImgCellDragonBuy final : public engine::Cloneable<ImgCellDragonBuy> {
  public:
    std::shared_ptr<DBProductInfo> itemInfo;
    int index = 0;

    engine::Label* LblDagonName = nullptr;
    engine::Label* LblEffect = nullptr;
    engine::Image* ImgDragon = nullptr;
    engine::Label* LblPrice = nullptr;
    engine::Button* BtnBuy = nullptr;
    engine::Node* imgArrowBuy = nullptr;

    // Set by the shop: refreshes its gem count.
    std::function<void(bool)> UpdateResourceBar;

    // Finds the parts in this copy of the row and fills them for the creature; `cheapest`
    // is the lowest price the shop lists.
    void AssignValues(std::shared_ptr<DBProductInfo> info, std::function<void(bool)> callback, int rowIndex,
                      std::int64_t cheapest = 0);
    // The amount of a price of one "resource,amount" pair; 0 for any other price.
    std::int64_t GetPrice() const;
    static std::int64_t PriceOf(const DBProductInfo& info);
    // What a creature of `price` does, beside the cheapest one the shop sells: every
    // creature mines alike (its floor's level sets the output), so a dearer one says that
    // its price buys nothing more.
    static std::string EffectText(std::int64_t price, std::int64_t cheapest);
    void BuyCallBack();
    void ShowBuyArrow();
    void HideBuyArrow();
};
