/*
 * Drives the menu strip: shortcuts open panels through UIManager, and the two station buttons
 * level up through TopCellManager. NextLevelUpStep stores the new step, then ShowLevelUpOffers
 * carries it to both stations and to the floors. Start wires the shortcuts only; the level-up
 * buttons answer once InitUpgradeButtons has run.
 */
#include "screens/panel_start.h"

#include "chain/content_item.h"
#include "chain/scroll_view_manager.h"
#include "chain/top_cell_manager.h"
#include "core/enums.h"
#include "core/number_notation.h"
#include "core/tuning.h"
#include "engine/node.h"
#include "model/idle_item_data.h"
#include "model/level_up_count.h"
#include "screens/ui_manager.h"
#include "store/idle_my_item.h"

void PanelStart::Awake() {
    // The first strip to wake stays the shared one; a later one does not displace it.
    if (!instance) instance = this;
}

void PanelStart::OnDestroy() {
    // Only the registered strip clears the pointer, so the end of a second one leaves the first in
    // place. The destructor calls this as well, and a repeated call changes nothing.
    if (instance == this) instance = nullptr;
}

void PanelStart::Start() {
    const std::pair<engine::Button*, Panel> shortcuts[] = {{BtnOffline, Panel::PanelOfflineEarning},
                                                           {BtnAdBoost, Panel::PanelAdBoost},
                                                           {BtnLevelUp, Panel::PanelLevelUp},
                                                           {BtnDragon, Panel::PanelDragon}};
    for (auto [button, panel] : shortcuts)
        if (button) button->AddListener([this, id = static_cast<int>(panel)] { StaticBtnCallBack(id); });
}

void PanelStart::StaticBtnCallBack(int id) {
    if (id < 2 || id > 5) return;
    if (auto* ui = UIManager::SharedManager()) ui->LoadStorePanel(id);
}

void PanelStart::InitUpgradeButtons() {
    auto wire = [](engine::Button* button, void (TopCellManager::*levelUp)()) {
        if (!button) return;
        // Clearing first lets this method run more than once; otherwise listeners would pile up
        // and one press would level up several times.
        button->RemoveAllListeners();
        // The manager is looked up at each press and not kept, so a press without one does
        // nothing.
        button->AddListener([levelUp] {
            if (auto* top = TopCellManager::SharedManager()) (top->*levelUp)();
        });
    };
    wire(btnStorageLevelUp, &TopCellManager::OnClickStorageLevelUp);
    wire(btnWareHouseLevelUp, &TopCellManager::OnCLickWareHouseLevelUp);
    if (txtLevelUpStep) txtLevelUpStep->text = level_up::StepName(level_up::CurrentStep());
    if (btnLevelUpStep) {
        btnLevelUpStep->RemoveAllListeners();
        btnLevelUpStep->AddListener([this] { NextLevelUpStep(); });
    }
}

void PanelStart::NextLevelUpStep() {
    const level_up::Step now = level_up::CurrentStep();
    const level_up::Step next = now == level_up::Step::One   ? level_up::Step::Ten
                                : now == level_up::Step::Ten ? level_up::Step::Most
                                                             : level_up::Step::One;
    // The step is stored before the offers are redrawn, because OfferNow is given only the station
    // and not the step.
    level_up::SetStep(next);
    if (txtLevelUpStep) txtLevelUpStep->text = level_up::StepName(next);
    ShowLevelUpOffers();
}

void PanelStart::ShowLevelUpOffers() {
    UpdateLevelUpStorageButton();
    UpdateLevelUpWarehouseButton();
    if (auto* floors = ScrollViewManager::SharedManager())
        for (ContentItem* floor : floors->myContents) floor->ShowLevelUpOffer();
}

void PanelStart::UpdateButton(engine::Button* button, engine::Label* level, engine::Label* price, engine::Label* adds,
                              IdleItemData* station) {
    if (!button) return;
    auto* floors = ScrollViewManager::SharedManager();
    // The button shows once the first active floor has reached the tuned level. The test for an
    // empty list must come before front(), which needs an element. Without a station or a floor
    // manager the button is hidden too.
    const bool shown = station && floors && !floors->myActiveContents.empty() &&
                       floors->myActiveContents.front()->Level() >= Tuning::Current().automation.firstFloorLevel;
    button->GetNode().SetActive(shown);
    if (!shown) return;
    if (level) level->text = " Lvl : " + std::to_string(station->myItem->item_my_level) + " ";
    // Price and gain come from one offer, so both texts describe the same purchase.
    const level_up::Offer offer = level_up::OfferNow(*station);
    if (price) price->text = ShowAmount(offer.cost);
    if (adds) adds->text = level_up::AddsText(offer);
}

void PanelStart::UpdateLevelUpStorageButton() {
    UpdateButton(btnStorageLevelUp, txtStorageLevel, txtStoragePrice, txtStorageAdds,
                 TopCellManager::StorageStation().get());
}

void PanelStart::UpdateLevelUpWarehouseButton() {
    UpdateButton(btnWareHouseLevelUp, txtWarehHouseLevel, txtWareHousePrice, txtWareHouseAdds,
                 TopCellManager::WareHouseStation().get());
}
