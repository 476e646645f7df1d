#pragma once
// The few ways the data services reach the screens: refresh the resource bar and open a
// panel by number. The screens install the calls when they start; until then, and in
// runs without screens, every call does nothing.
#include <functional>

class ScreenHooks {
  public:
    static std::function<void()> refreshResourceBar;
    static std::function<void(int panel)> loadStorePanel;

    static void RefreshResourceBar();
    static void LoadStorePanel(int panel);
    static void Clear();
};
