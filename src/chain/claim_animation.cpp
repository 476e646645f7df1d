/*
 * Spawns copies of a coin image and tweens them from one point to another, either as a steady
 * stream or as a scattered burst that then goes home coin by coin. The public calls return at once
 * and leave the work to a coroutine, which makes coins with NewCoin and hands them to SendHome for
 * the flight and the removal. Without a coin template and a parent node nothing is shown.
 */
#include "chain/claim_animation.h"

#include <algorithm>
#include <vector>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"

void ClaimAnimation::Awake() {
    if (!instance) instance = this;
}

void ClaimAnimation::OnDestroy() {
    if (instance == this) instance = nullptr;
}

namespace {
constexpr double kCoinGap = 0.1, kCoinFlight = 0.75;
}  // namespace

void ClaimAnimation::FlyCoin(int amount, engine::Vec2 start, engine::Vec2 end, engine::Node* /*parent*/) {
    if (!coinTemplate || !parentCanvas || amount <= 0) return;
    // An amount of 25 flies 10 coins: the last starts after 9 gaps, 0.9 s, and lands 0.75 s later,
    // so the show lasts 1.65 s plus three frames.
    const int count = std::min(amount, 10);
    // Coins that all arrive before a headless wait draws its last frame leave no trace:
    // they need not fly. A frame each for the first to start and the last to go.
    const double shown = (count - 1) * kCoinGap + kCoinFlight + 3 * engine::World::kFrame;
    if (GetWorld()->UnseenFor(shown)) return;
    StartCoroutine(Fly(count, start, end));
}

namespace {
// Moves a coin to `end` and removes it when it arrives.
void SendHome(engine::Node& coin, engine::Vec2 end, double duration, engine::Ease ease) {
    // The coin may be destroyed before the tween ends, so the callback holds it weakly and does
    // nothing if it is gone.
    engine::Weak<engine::Node> flying(&coin);
    engine::tween::AnchorMove(coin, end, duration).SetEase(ease).OnComplete([flying] {
        if (engine::Node* node = flying.Get())
            if (auto* world = node->GetWorld()) world->Destroy(*node);
    });
}
}  // namespace

engine::Node& ClaimAnimation::NewCoin(engine::Node& parent, engine::Vec2 at) {
    engine::Node& coin = GetWorld()->Instantiate(*coinTemplate, &parent);
    coin.SetName("FlyingCoin");
    coin.SetActive(true);
    coin.rect.anchoredPosition = at;
    return coin;
}

engine::Task ClaimAnimation::Fly(int count, engine::Vec2 start, engine::Vec2 end) {
    for (int i = 0; i < count; ++i) {
        engine::Node& coin = NewCoin(*parentCanvas, start);
        // The flight removes the coin after 0.75 s, so it goes through only about a fifth of this
        // fade.
        engine::tween::Fade(coin, 0, 3.5);
        SendHome(coin, end, kCoinFlight, engine::Ease::InOutSine);
        co_await engine::WaitSeconds{kCoinGap};
    }
}

void ClaimAnimation::PlayResourceClaimAnimation(int type, int total, engine::Vec2 startPos, engine::Vec2 endPos,
                                                engine::Node* canvas, std::function<void()> /*funcTocall*/) {
    engine::Debug::Log("playresourceclaimanimation");
    totalRemove = std::min(total, 10);
    engine::Node* parent = canvas ? canvas : parentCanvas;
    if (type != 1 || !coinTemplate || !parent) return;
    StartCoroutine(ClaimResource(startPos, endPos, parent));
}

engine::Task ClaimAnimation::ClaimResource(engine::Vec2 start, engine::Vec2 end, engine::Node* canvas) {
    auto& random = engine::Random::Cosmetic();
    // Weak, because the coroutine sleeps between coins and a coin can be destroyed meanwhile.
    std::vector<engine::Weak<engine::Node>> coins;
    for (int i = 0; i < totalRemove; ++i) {
        engine::Node& coin = NewCoin(*canvas, start);
        if (auto* image = coin.GetComponent<engine::Image>()) image->picture = coinSprite;
        engine::tween::AnchorMove(
            coin, {start.x + random.Range(-100.0f, 100.0f), start.y + random.Range(-100.0f, 100.0f)}, 0.6);
        coins.emplace_back(&coin);
        co_await engine::WaitSeconds{resourceClaimWaitTime};
    }
    // The coins leave in the order they were made; a lost coin keeps its gap, so the rhythm of the
    // others does not change.
    for (auto& weak : coins) {
        if (engine::Node* coin = weak.Get()) SendHome(*coin, end, 0.7, engine::Ease::OutQuad);
        co_await engine::WaitSeconds{resourceClaimWaitTime};
    }
}
