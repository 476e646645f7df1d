#pragma once
// A small counter of the player's gems inside a panel, following the wallet while it shows.
#include "engine/component.h"

namespace engine {
class Label;
}

class IapScoreBar final : public engine::Cloneable<IapScoreBar> {
  public:
    // Found by name in the panel's copy.
    engine::Label* textBucks = nullptr;

    void UpdateScoreBar();

    void Awake() override;
    void Start() override;  // shows the gems and follows every change of the wallet
    void OnDestroy() override;
    // A world that ends frees its objects without OnDestroy.
    ~IapScoreBar() override { OnDestroy(); }
    IapScoreBar() = default;
    // A copy follows the wallet only once it starts.
    IapScoreBar(const IapScoreBar& other) : engine::Cloneable<IapScoreBar>(other) {}
    IapScoreBar& operator=(const IapScoreBar&) = delete;

  private:
    int subscription_ = -1;
};
