#pragma once
// Coins flying from a point of the playfield to a counter of the screen.
#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/math.h"

class ClaimAnimation final : public engine::Behaviour {
  public:
    static ClaimAnimation* Instance() { return instance; }

    engine::Node* coinTemplate = nullptr;  // a coin image
    engine::Node* parentCanvas = nullptr;  // where flying coins are created
    std::string resourceSprite = "resource";
    std::string coinSprite = "coin";  // the picture of the resource-fly coins
    int totalRemove = 0;
    float resourceClaimWaitTime = 0.05f;

    // At most ten coins, one every 0.1 s; `parent` is not used, coins go to parentCanvas.
    void FlyCoin(int amount, engine::Vec2 start, engine::Vec2 end, engine::Node* parent);

    // A world that ends frees its objects without OnDestroy.
    ~ClaimAnimation() override { OnDestroy(); }
    // Coins of resource type 1 burst out at the start and fly one by one to the end; other
    // types show nothing. The callback is not called.
    void PlayResourceClaimAnimation(int type, int total, engine::Vec2 startPos, engine::Vec2 endPos,
                                    engine::Node* canvas, std::function<void()> funcTocall);

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Task Fly(int count, engine::Vec2 start, engine::Vec2 end);
    engine::Task ClaimResource(engine::Vec2 start, engine::Vec2 end, engine::Node* canvas);
    engine::Node& NewCoin(engine::Node& parent, engine::Vec2 at);
    static inline ClaimAnimation* instance = nullptr;
};
