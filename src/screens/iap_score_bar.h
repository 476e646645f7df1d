#pragma once
// A small counter of coins and gems inside a panel.
#include "engine/component.h"

namespace engine {
class Label;
}

class IapScoreBar final : public engine::Cloneable<IapScoreBar> {
  public:
    // Found by name in the panel's copy.
    engine::Label* textCoins = nullptr;
    engine::Label* textBucks = nullptr;

    void UpdateScoreBar();

    void Awake() override;
    void Start() override { UpdateScoreBar(); }
};
