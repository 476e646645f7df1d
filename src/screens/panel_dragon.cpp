/*
 * Lists creatures for sale and delivers a bought one to a floor. Start picks the target floor
 * once, loads the catalogue, orders it and then hands the panel to the scroll list as its data
 * source. The list asks for rows through GetCellView, whose buy listener leads by row index to
 * BuyBtnCallBack and on to the purchase action. allSelectedProduct and DragonCount must change
 * together, since the row count and the bounds check rely on the one to index the other. The
 * target floor is held weakly, so a purchase looks it up again.
 */
#include "screens/panel_dragon.h"

#include <algorithm>
#include <string>

#include "chain/content_item.h"
#include "chain/scroll_view_manager.h"
#include "core/app_delegate.h"
#include "core/enums.h"
#include "core/log.h"
#include "engine/node.h"
#include "engine/world.h"
#include "kit/panel_parts.h"
#include "kit/sound_manager.h"
#include "model/actions/floor_actions.h"
#include "model/idle_item_data.h"
#include "model/product_data.h"
#include "model/resources_data.h"
#include "screens/img_cell_dragon_buy.h"
#include "screens/panel_parts/dragon_shop.h"
#include "screens/ui_manager.h"
#include "store/product_info.h"
#include "store/resources.h"
#include "store/transaction.h"
#include "store/users.h"

namespace {

// A floor's buy button stores its position plus this before it opens the shop.
constexpr int kFloorIndexOffset = 2;

// The position of the floor's station among the hub's idle items, where the data layer
// places a new creature; -1 when it is not loaded.
int StationPosition(const ContentItem& floor) {
    // A floor's place among the active floors is a separate index from its station's place in the
    // hub's list, so the station is searched for by its data.
    const auto& all = AppDelegate::sharedManager().allIdleItemData;
    const auto it = std::find(all.begin(), all.end(), floor.myIdleItemData);
    return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

}  // namespace

void PanelDragon::Awake() {
    const engine::Node& root = GetNode();
    BtnCross = DragonShopParts::BtnCross.In(root);
    BtnCrossBack = DragonShopParts::BtnCrossBack.In(root);
    LblBucks = DragonShopParts::LblBucks.In(root);
    LblNoFloor = DragonShopParts::LblNoFloor.In(root);
    cellTemplate = DragonShopParts::CellTemplate.In(root);
    myScoller = nullptr;
    if (engine::Node* scroller = DragonShopParts::Scroller.In(root)) {
        myScoller = scroller->GetComponent<engine::ScrollList>();
        // A template node without a list component gets one here, so LoadScroller has something to
        // fill.
        if (!myScoller) myScoller = &scroller->AddComponent<engine::ScrollList>();
    }
}

void PanelDragon::Start() {
    if (BtnCross) BtnCross->AddListener([this] { CrossCallBack(); });
    if (BtnCrossBack) BtnCrossBack->AddListener([this] { CrossCallBack(); });
    UpdateResoucebar(true);

    // Taken once, and forgotten by the hub, so that a shop opened later from the menu
    // does not deliver to a floor that asked long ago.
    AppDelegate& hub = AppDelegate::sharedManager();
    targetFloor = engine::Weak<ContentItem>(ChooseFloor(hub.selectedIdleItemDataIndex));
    hub.selectedIdleItemDataIndex = 0;
    if (LblNoFloor) LblNoFloor->GetNode().SetActive(!TargetFloor());

    selectedTab = 0;
    // Loaded before the ordering, which reads allProduct for tab 0; the scroller comes last
    // because it needs the finished row count.
    allProduct = DBProductInfo::GetElementaLALLProducts(0, 0);
    allSelectedProduct.clear();
    ReorderAllSelectedProduct();
    LoadScroller();
}

ContentItem* PanelDragon::ChooseFloor(int selectedIdleItemDataIndex) {
    auto* floors = ScrollViewManager::SharedManager();
    if (!floors) return nullptr;
    const auto& active = floors->myActiveContents;
    // A stored 5 asks for position 3. The cleared value 0 gives -2, fails the range check and
    // falls through to the first free floor.
    const int asked = selectedIdleItemDataIndex - kFloorIndexOffset;
    if (asked >= 0 && asked < static_cast<int>(active.size())) {
        ContentItem* floor = active[static_cast<std::size_t>(asked)];
        // An asked floor that already has a creature is passed over in favour of the search below.
        if (!floor->HasDragon()) return floor;
    }
    const auto free = std::find_if(active.begin(), active.end(), [](const ContentItem* f) { return !f->HasDragon(); });
    return free == active.end() ? nullptr : *free;
}

void PanelDragon::UpdateResoucebar(bool /*update*/) {
    if (!LblBucks) return;
    const auto gems = ResourcesData::sharedManager().GetResourceInfo(static_cast<int>(ResourceIndex::bucksIndex));
    LblBucks->text = std::to_string(gems ? gems->amount : 0);
}

void PanelDragon::ReorderAllSelectedProduct() {
    ProductList unowned;
    if (selectedTab == 0) {
        // Ownership is checked here for tab 0; another tab takes its query's result as it comes.
        for (const auto& info : allProduct)
            if (!ProductData::GetProductDataForProductId(info->productid)) unowned.push_back(info);
    } else {
        unowned = DBProductInfo::GetElementaLALLProducts(selectedTab, 0);
    }
    Log::L("All selected" + std::to_string(unowned.size()));

    const auto& user = AppDelegate::sharedManager().userInfo;
    // Without a user the level counts as 0, which moves creatures of a higher level to the second
    // group.
    const int playerLevel = user ? user->level : 0;
    // With levels 1, 3, 5 and 8 in catalogue order and a player at level 4, the result is 3, 1, 5,
    // 8.
    ProductList ordered;
    // Those the player may have now, newest first; then the others in catalogue order.
    for (auto it = unowned.rbegin(); it != unowned.rend(); ++it)
        if ((*it)->level <= playerLevel) ordered.push_back(*it);
    Log::L("All selected" + std::to_string(ordered.size()));
    for (const auto& info : unowned)
        if (info->level > playerLevel) ordered.push_back(info);

    allSelectedProduct = std::move(ordered);
    DragonCount = static_cast<int>(allSelectedProduct.size());
}

void PanelDragon::LoadScroller() {
    if (!myScoller) return;
    myScoller->SetSource(this);
    myScoller->ScrollToRow(0);
}

float PanelDragon::GetCellViewSize(int /*dataIndex*/) const {
    return cellTemplate ? cellTemplate->rect.sizeDelta.y : 0;
}

engine::Node& PanelDragon::GetCellView(int dataIndex, engine::Node* reuse, engine::Node& content) {
    engine::Node& view = reuse ? *reuse : GetWorld()->Instantiate(*cellTemplate, &content);
    // The shown row's name follows its data, so a recycled view keeps a stable path.
    view.SetName(DragonShopParts::Cell.Name(dataIndex));
    if (auto* cell = view.GetComponent<ImgCellDragonBuy>()) {
        engine::Weak<PanelDragon> self(this);
        auto refresh = [self](bool update) {
            if (auto* shop = self.Get()) shop->UpdateResoucebar(update);
        };
        // A recycled view still carries the listener of its former row; left there, one tap would
        // also try to buy that row's creature.
        if (auto* buy = DragonCellParts::BtnBuy.In(view)) buy->RemoveAllListeners();
        // Zero means no price found yet, and entries without a positive price are skipped: 0, 40
        // and 25 give 25.
        std::int64_t cheapest = 0;
        for (const auto& info : allSelectedProduct) {
            const std::int64_t price = ImgCellDragonBuy::PriceOf(*info);
            if (price > 0 && (cheapest == 0 || price < cheapest)) cheapest = price;
        }
        cell->AssignValues(allSelectedProduct[static_cast<std::size_t>(dataIndex)], refresh, dataIndex, cheapest);
        if (cell->BtnBuy) {
            // Without a floor to take it no creature is sold.
            cell->BtnBuy->SetInteractable(TargetFloor() != nullptr);
            // The row index is captured, not the product, so BuyBtnCallBack checks it against the
            // list as it is at the tap.
            cell->BtnBuy->AddListener([self, dataIndex] {
                if (auto* shop = self.Get()) shop->BuyBtnCallBack(dataIndex);
            });
        }
    }
    return view;
}

void PanelDragon::BuyBtnCallBack(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= DragonCount) return;
    // Looked up at the tap, since the floor may have gone after the row was drawn.
    ContentItem* floor = TargetFloor();
    if (!floor) return;
    const Outcome outcome = CreateProduct(allSelectedProduct[static_cast<std::size_t>(dataIndex)]);
    // Too few gems leads to the gem popup with the shop left open behind it; another refusal
    // leaves the shop as it is.
    if (outcome.kind == Outcome::Kind::shortOfGems) {
        if (auto* ui = UIManager::SharedManager()) ui->LoadStorePanel(PanelNo(Panel::PanelGetFreeGemPopup));
        return;
    }
    if (!outcome.Done()) return;
    floor->checkState();
    CrossCallBack();
}

Outcome PanelDragon::CreateProduct(const std::shared_ptr<DBProductInfo>& createProductInfo) {
    ContentItem* floor = TargetFloor();
    if (!floor) return Outcome::Refused("no floor takes the creature");
    // A station that is not loaded reaches the action as position -1.
    return actions::BuyCreature(*createProductInfo, StationPosition(*floor));
}

void PanelDragon::CrossCallBack() {
    SoundManager::Play(&SoundManager::crossButton);
    panel_parts::Close(*this);
}
