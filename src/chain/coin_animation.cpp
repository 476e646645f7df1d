/*
 * Plays coin effects from three pools of reusable nodes. Each show call goes through Show, which
 * fills the pool if needed, activates its container and starts Sequence to switch the copies on
 * one after another. Hide switches the copies and the container off, and Sequence takes the
 * inactive container as its sign to show no more coins. The collection and flow effects share the
 * elevator pool, so hideCoinFlow ends either of them.
 */
#include "chain/coin_animation.h"

#include "engine/node.h"
#include "engine/random.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "kit/sound_manager.h"

void CoinAnimation::Awake() {
    if (!instance) instance = this;
}

void CoinAnimation::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CoinAnimation::Start() {
    // Only the elevator pool is filled ahead of time; the other two get their copies on their
    // first Show.
    MakeCopies(allCoins);
    if (allCoinsStorage.container) allCoinsStorage.container->SetActive(false);
}

void CoinAnimation::MakeCopies(Pool& pool) {
    // A filled pool is left alone, which lets Show call this every time. Without a template or
    // container the pool stays empty and Sequence has nothing to play.
    if (!pool.copies.empty() || !pool.coin || !pool.container) return;
    for (int i = 1; i <= coinsNum; ++i) {
        engine::Node& copy = GetWorld()->Instantiate(*pool.coin, pool.container);
        copy.SetName("coin-" + std::to_string(i));
        copy.transform = pool.coin->transform;
        copy.SetActive(false);
        pool.copies.push_back(&copy);
    }
}

void CoinAnimation::Show(Pool& pool, const Play& play, const char* sequenceName) {
    MakeCopies(pool);
    // The container must be active before Sequence starts, because Sequence skips every coin whose
    // container is off.
    if (pool.container) pool.container->SetActive(true);
    StartCoroutine(Sequence(pool, play), sequenceName);
}

void CoinAnimation::Hide(Pool& pool) {
    for (engine::Node* copy : pool.copies) copy->SetActive(false);
    if (pool.container) pool.container->SetActive(false);
}

// The play is taken by value: the callers pass a temporary that is gone while the coroutine is
// still waiting. The pool can be a reference because it is a member of this object.
engine::Task CoinAnimation::Sequence(Pool& pool, Play play) {
    for (std::size_t i = 0; i < pool.copies.size(); ++i) {
        // A hide during the sequence leaves the remaining coins hidden.
        if (!pool.container || !pool.container->ActiveSelf()) continue;
        engine::Node* copy = pool.copies[i];
        copy->SetActive(true);
        if (auto* animator = copy->GetComponent<engine::Animator>())
            animator->Play(play.states[i % play.states.size()]);
        co_await engine::WaitSeconds{
            engine::Random::Shared().Range(static_cast<float>(play.gapMin), static_cast<float>(play.gapMax))};
    }
}

void CoinAnimation::showCoinCollection() {
    if (auto* sound = SoundManager::Instance()) sound->PlayCoinCollectionSound();
    Show(allCoins, {{"collectCoinV1", "collectCoinV2", "collectCoinV3"}, 0.1, 0.12}, "CoinCollection");
}

void CoinAnimation::hideCoinFlow() { Hide(allCoins); }

void CoinAnimation::showCoinFallStorage() {
    Show(allCoinsStorage, {{"coinFall1", "coinFall2", "coinFall3"}, 0.08, 0.1}, "CoinFallStorage");
}

void CoinAnimation::hideCoinFlowStorage() { Hide(allCoinsStorage); }

void CoinAnimation::showCoinFlyCart() { Show(allCoinsCart, {{"coinFly1", "coinFly2"}, 0.1, 0.3}, "CoinFlyCart"); }

void CoinAnimation::hideCoinFlyCart() { Hide(allCoinsCart); }

void CoinAnimation::showCoinFlow() { Show(allCoins, {{"coinDrop", "coinDrop2", "coinDrop3"}, 0.1, 0.12}, "CoinFlow"); }
