#pragma once
// Calls into the resource bar that the chain and the screen manager make. The resource
// bar installs them when it starts; until then they do nothing.
#include <functional>
#include <string>

class HomeScreenHooks {
  public:
    static inline std::function<void()> updateResourceBar;
    static inline std::function<void(const std::string& time)> updateBoostTimer;
    static inline std::function<void()> checkAllButtonActivation;

    static void UpdateResourceBar() {
        if (updateResourceBar) updateResourceBar();
    }
    static void UpdateTimer(const std::string& time) {
        if (updateBoostTimer) updateBoostTimer(time);
    }
    static void CHeckAllButtonActivation() {
        if (checkAllButtonActivation) checkAllButtonActivation();
    }
    static void Clear() {
        updateResourceBar = nullptr;
        updateBoostTimer = nullptr;
        checkAllButtonActivation = nullptr;
    }
};
