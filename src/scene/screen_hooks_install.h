#pragma once
// The screens' answers to the calls of the lower layers (core/screen_hooks.h), and the
// alert for writes the game could not make (engine/write_trouble.h).
namespace playfield {

// Each hook reaches the screen object that is there when it is called, so hooks installed
// once stay right across rebuilt scenes and do nothing where a screen is missing.
void InstallScreenHooks();

}  // namespace playfield
