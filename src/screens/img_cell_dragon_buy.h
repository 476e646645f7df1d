#pragma once
// One row of the creature shop: name, picture and gem price of a creature with its buy
// button, and the tutorial's pointer.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/component.h"
#include "engine/ui.h"

class DBProductInfo;

class ImgCellDragonBuy final : public engine::Cloneable<ImgCellDragonBuy> {
  public:
    std::shared_ptr<DBProductInfo> itemInfo;
    int index = 0;

    engine::Label* LblDagonName = nullptr;
    engine::Image* ImgDragon = nullptr;
    engine::Label* LblPrice = nullptr;
    engine::Button* BtnBuy = nullptr;
    engine::Node* imgArrowBuy = nullptr;

    // Set by the shop: refreshes its gem count.
    std::function<void(bool)> UpdateResourceBar;

    // Finds the parts in this copy of the row and fills them for the creature.
    void AssignValues(std::shared_ptr<DBProductInfo> info, std::function<void(bool)> callback, int rowIndex);
    // The amount of a price of one "resource,amount" pair; 0 for any other price.
    std::int64_t GetPrice() const;
    void BuyCallBack();
    void ShowBuyArrow();
    void HideBuyArrow();
};
