#include "core/screen_hooks.h"

#include <utility>

#include "engine/singletons.h"

namespace {

template <class F, class... Args>
void CallIfSet(const F& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace

ScreenHooks::Table& ScreenHooks::Installed() {
    static Table table;
    return table;
}

void ScreenHooks::Install(Table table) {
    // Replaces the whole table: a hook left empty in the new one does not keep its earlier
    // function.
    Installed() = std::move(table);
    engine::Singletons::Register("ScreenHooks", Clear);
}
void ScreenHooks::Clear() { Installed() = Table{}; }

void ScreenHooks::LoadStorePanel(int panel) { CallIfSet(Installed().loadStorePanel, panel); }
void ScreenHooks::UpdateBoostTimer(const std::string& time) { CallIfSet(Installed().updateBoostTimer, time); }
void ScreenHooks::CheckAllButtonActivation() { CallIfSet(Installed().checkAllButtonActivation); }
void ScreenHooks::InitUpgradeButtons() { CallIfSet(Installed().initUpgradeButtons); }
bool ScreenHooks::Busy() { return Installed().busy && Installed().busy(); }
