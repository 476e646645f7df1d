/*
 * Forwards calls to the installed screen callbacks, testing each first because calling an empty
 * std::function throws std::bad_function_call.
 */
#include "model/screen_hooks.h"

std::function<void()> ScreenHooks::refreshResourceBar;
std::function<void(int panel)> ScreenHooks::loadStorePanel;

void ScreenHooks::RefreshResourceBar() {
    if (refreshResourceBar) refreshResourceBar();
}

void ScreenHooks::LoadStorePanel(int panel) {
    if (loadStorePanel) loadStorePanel(panel);
}

void ScreenHooks::Clear() {
    refreshResourceBar = nullptr;
    loadStorePanel = nullptr;
}
