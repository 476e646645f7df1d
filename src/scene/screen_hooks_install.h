#pragma once
// The screens' answers to the lower layers: their subscriptions to the change signal
// (core/change_signal.h), the calls the chain makes into them (core/screen_hooks.h), and
// the alert for writes the game could not make (engine/write_trouble.h).
namespace playfield {

// Each listener and hook reaches the screen object that is there when it is called, so
// they stay right across rebuilt scenes and do nothing where a screen is missing.
void InstallScreenHooks();

}  // namespace playfield
