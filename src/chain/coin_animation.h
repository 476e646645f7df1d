#pragma once
// Coin effects of the chain: coins pouring into the elevator, falling from the storage
// into the cart and flying from the cart into the warehouse. They move no money.
#include <array>
#include <string>
#include <vector>

#include "engine/behaviour.h"

class CoinAnimation final : public engine::Behaviour {
  public:
    static inline CoinAnimation* instance = nullptr;

    // How a pool's copies come in: the animator state of each in turn, and the gap after each.
    struct Play {
        std::vector<std::string> states;
        double gapMin, gapMax;
    };
    // One pool of coin copies made from a template inside a container.
    struct Pool {
        engine::Node* coin = nullptr;       // the template
        engine::Node* container = nullptr;  // set by the scene
        std::vector<engine::Node*> copies;
        // A show a headless wait skipped, set whole at its drawn last frame.
        const Play* settle = nullptr;
    };

    Pool allCoins;         // elevator
    Pool allCoinsStorage;  // storage into cart
    Pool allCoinsCart;     // cart into warehouse
    int coinsNum = 7;

    void showCoinCollection();
    void hideCoinFlow();
    void showCoinFallStorage();
    void hideCoinFlowStorage();
    void showCoinFlyCart();
    void hideCoinFlyCart();
    void showCoinFlow();

    // A world that ends frees its objects without OnDestroy.
    ~CoinAnimation() override { OnDestroy(); }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Sets the shows a headless wait skipped.
    void Update(float dt) override;
    bool DrawingOnly() const override { return true; }

  private:
    void MakeCopies(Pool& pool);
    void Show(Pool& pool, const Play& play, const char* sequenceName);
    static void Hide(Pool& pool);
    static void Settle(Pool& pool);
    engine::Task Sequence(Pool& pool, const Play& play);
};
