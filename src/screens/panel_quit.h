#pragma once
// Asks before the game ends: Quit ends it as closing the window does (with the quit save),
// every other button keeps playing.
#include "engine/component.h"

class PanelQuit final : public engine::Cloneable<PanelQuit> {
  public:
    void Start() override;
};
