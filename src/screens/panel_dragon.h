#pragma once
// The creature shop (panel 5): the catalogue's creatures the player does not own, in a
// recycling list; buying one spends its gem price and places it on a floor.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/lifetime.h"
#include "engine/scroll_list.h"
#include "engine/ui.h"
#include "model/actions/outcome.h"

class ContentItem;
class DBProductInfo;

class PanelDragon final : public engine::Cloneable<PanelDragon>, public engine::ScrollList::DataSource {
  public:
    using ProductList = std::vector<std::shared_ptr<DBProductInfo>>;

    // Found in the copy by name; the list is added to its node when the shop wakes.
    engine::Button* BtnCross = nullptr;
    engine::Button* BtnCrossBack = nullptr;
    engine::Label* LblBucks = nullptr;
    engine::ScrollList* myScoller = nullptr;
    const engine::Node* cellTemplate = nullptr;  // an ImgCellDragonBuy
    engine::Label* LblNoFloor = nullptr;         // shown when no floor can take a creature

    ProductList allProduct;
    ProductList allSelectedProduct;
    int DragonCount = 0;
    int selectedTab = 0;

    void ReorderAllSelectedProduct();
    void LoadScroller();
    void UpdateResoucebar(bool update);
    void BuyBtnCallBack(int dataIndex);
    // Buys the creature for the target floor.
    Outcome CreateProduct(const std::shared_ptr<DBProductInfo>& createProductInfo);
    void CrossCallBack();

    // The floor the bought creature goes to: the floor that opened the shop, or else the
    // first unlocked floor without a creature; null when there is none.
    ContentItem* TargetFloor() const { return targetFloor.Get(); }
    static ContentItem* ChooseFloor(int selectedIdleItemDataIndex);

    int GetNumberOfCells() const { return DragonCount; }
    float GetCellViewSize(int dataIndex) const;
    engine::Node& GetCellView(int dataIndex, engine::Node* reuse, engine::Node& content);

    int RowCount() const override { return GetNumberOfCells(); }
    float RowHeight(int row) const override { return GetCellViewSize(row); }
    engine::Node& ViewForRow(int row, engine::Node* reuse, engine::Node& content) override {
        return GetCellView(row, reuse, content);
    }

    void Awake() override;
    void Start() override;

  private:
    engine::Weak<ContentItem> targetFloor;
};
