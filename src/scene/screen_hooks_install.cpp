/*
 * Connects calls from the lower layers to the screens that answer them. One call registers a
 * listener for storage trouble and a table of hooks, and every entry is a lambda that captures
 * nothing and looks its screen up afresh through SharedManager. So a refresh asked for by a panel,
 * such as the free gems popup, comes back up through this table to the resource bar.
 */
#include "scene/screen_hooks_install.h"

#include "chain/top_cell_manager.h"
#include "core/screen_hooks.h"
#include "engine/write_trouble.h"
#include "screens/panel_home_resources.h"
#include "screens/panel_start.h"
#include "screens/ui_manager.h"

namespace playfield {

void InstallScreenHooks() {
    // A change the game could not store, or a first failed write, is shown to the player.
    engine::WriteTrouble::Listen([](const std::string& message) {
        if (auto* ui = UIManager::SharedManager()) ui->ShowAlert(message);
    });
    ScreenHooks::Install({
        .refreshResourceBar =
            [] {
                // The two lookups are tested apart, so a missing screen manager does not keep the
                // level-up check from running.
                if (auto* ui = UIManager::SharedManager()) ui->UpdateResourceText();
                // Whether each level-up is affordable follows the cash, whatever changed it.
                if (auto* top = TopCellManager::SharedManager()) top->checkUpdateAvailability();
            },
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
                if (auto* menu = PanelStart::SharedManager()) menu->InitUpgradeButtons();
            },
        .refreshUpgradeButton =
            [](type station) {
                auto* menu = PanelStart::SharedManager();
                // Both tests below use the menu, so a missing one has to leave first. Stations
                // other than storage and warehouse match neither test and refresh nothing.
                if (!menu) return;
                if (station == type::typeStorage) menu->UpdateLevelUpStorageButton();
                if (station == type::typeWarehouse) menu->UpdateLevelUpWarehouseButton();
            },
    });
}

}  // namespace playfield
