#pragma once
// Coins flying from a point of the playfield to a counter of the screen.
#include "engine/behaviour.h"
#include "engine/math.h"

class ClaimAnimation final : public engine::Behaviour {
public:
    static ClaimAnimation* Instance() { return instance; }

    engine::Node* coinTemplate = nullptr;  // a coin image
    engine::Node* parentCanvas = nullptr;  // where flying coins are created

    // At most ten coins, one every 0.1 s; `parent` is not used, coins go to parentCanvas.
    void FlyCoin(int amount, engine::Vec2 start, engine::Vec2 end, engine::Node* parent);

    // A world that ends frees its objects without OnDestroy.
    ~ClaimAnimation() override { OnDestroy(); }
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task Fly(int count, engine::Vec2 start, engine::Vec2 end);
    static inline ClaimAnimation* instance = nullptr;
};
