#include "scene/screen_hooks_install.h"

#include <utility>
#include <vector>

#include "chain/top_cell_manager.h"
#include "core/change_signal.h"
#include "core/screen_hooks.h"
#include "engine/write_trouble.h"
#include "model/level_up_count.h"
#include "screens/panel_home_resources.h"
#include "screens/panel_start.h"
#include "screens/ui_manager.h"

namespace playfield {

namespace {

void SubscribeScreens() {
    // A scene built again subscribes anew, in place of the last one.
    static std::vector<int> subscriptions;
    for (int subscription : subscriptions) ChangeSignal::Unsubscribe(subscription);
    subscriptions.clear();
    auto subscribe = [](Changes topics, ChangeSignal::Listener listener) {
        subscriptions.push_back(ChangeSignal::Subscribe(topics, std::move(listener)));
    };
    // The figures of the bar: cash, gems and the income the floors and the boost make.
    subscribe({Change::wallet, Change::floor, Change::boost}, [](Changes changed) {
        if (auto* ui = UIManager::SharedManager()) ui->UpdateResourceText();
        // Whether each level-up is affordable follows the cash, whatever changed it.
        if (auto* top = TopCellManager::SharedManager()) top->checkUpdateAvailability();
        // How many levels max buys follows the cash too.
        if (auto* menu = PanelStart::SharedManager();
            menu && changed.Has(Change::wallet) && level_up::CurrentStep() == level_up::Step::Most)
            menu->ShowLevelUpOffers();
    });
    // Every level-up's offer follows the levels (one station's level changes what another's
    // adds); the stations' buttons open once the first floor is past level 4.
    subscribe({Change::storage, Change::warehouse, Change::floor}, [](Changes) {
        if (auto* menu = PanelStart::SharedManager()) menu->ShowLevelUpOffers();
    });
    subscribe({Change::cashShort}, [](Changes) {
        if (auto* ui = UIManager::SharedManager()) ui->LoadStorePanel(PanelNo(Panel::PanelAlert));
    });
}

}  // namespace

void InstallScreenHooks() {
    // A change the game could not store, or a first failed write, is shown to the player.
    engine::WriteTrouble::Listen([](const std::string& message) {
        if (auto* ui = UIManager::SharedManager()) ui->ShowAlert(message);
    });
    SubscribeScreens();
    ScreenHooks::Install({
        .loadStorePanel =
            [](int panel) {
                if (auto* ui = UIManager::SharedManager()) ui->LoadStorePanel(panel);
            },
        .updateBoostTimer =
            [](const std::string& time) {
                if (auto* bar = PanelHomeResources::SharedManager()) bar->UpdateTimer(time);
            },
        .checkAllButtonActivation =
            [] {
                if (auto* bar = PanelHomeResources::SharedManager()) bar->CHeckAllButtonActivation();
            },
        .initUpgradeButtons =
            [] {
                auto* menu = PanelStart::SharedManager();
                if (!menu) return;
                menu->InitUpgradeButtons();
                menu->UpdateLevelUpStorageButton();
                menu->UpdateLevelUpWarehouseButton();
            },
        .busy =
            [] {
                auto* ui = UIManager::SharedManager();
                return ui && ui->Busy();
            },
    });
}

}  // namespace playfield
