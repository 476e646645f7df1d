#pragma once
// The calls that the lower layers (wallets, floors, elevator, top cell, boost timer) make
// into the screens, without knowing them. The scene installs the table when it builds the
// playfield; until then, and in runs without screens, every call does nothing.
#include <functional>
#include <string>

#include "core/enums.h"

class ScreenHooks {
  public:
    struct Table {
        std::function<void()> refreshResourceBar;  // cash, gems or income changed
        std::function<void(int panel)> loadStorePanel;
        std::function<void(const std::string& time)> updateBoostTimer;
        std::function<void()> checkAllButtonActivation;
        std::function<void()> initUpgradeButtons;
        std::function<void(type station)> refreshUpgradeButton;  // typeStorage or typeWarehouse
    };

    static void Install(Table table);
    static void Clear();
    static Table& Installed();

    static void RefreshResourceBar();
    static void LoadStorePanel(int panel);
    static void UpdateBoostTimer(const std::string& time);
    static void CheckAllButtonActivation();
    static void InitUpgradeButtons();
    static void RefreshUpgradeButton(type station);
};
