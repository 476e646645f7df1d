#pragma once
// The calls that the chain (floors, top cell, boost timer) makes into the screens, without
// knowing them; what changed reaches the screens by the change signal instead
// (core/change_signal.h). The scene installs the table when it builds the playfield; until
// then, and in runs without screens, every call does nothing.
#include <functional>
#include <string>

class ScreenHooks {
  public:
    struct Table {
        std::function<void(int panel)> loadStorePanel;
        std::function<void(const std::string& time)> updateBoostTimer;
        std::function<void()> checkAllButtonActivation;
        std::function<void()> initUpgradeButtons;  // wires and shows both
        std::function<bool()> busy;                // a panel or overlay shows, or one waits its turn
    };

    static void Install(Table table);
    static void Clear();
    static Table& Installed();

    static void LoadStorePanel(int panel);
    static void UpdateBoostTimer(const std::string& time);
    static void CheckAllButtonActivation();
    static void InitUpgradeButtons();
    // Whether what the game shows by itself must wait: false without screens.
    static bool Busy();
    static constexpr double TurnPoll = 0.25;  // seconds between looks of what waits its turn
};
