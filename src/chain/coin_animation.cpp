/*
 * Plays coin effects by switching on pooled copies of a template one after another, each with an
 * animator state. The show methods pass a pool and a Play to Show, which starts Sequence or, in a
 * headless wait, leaves the Play in pool.settle for Update to apply in one go. Hide cancels a
 * pending settle and switches the copies and their container off. Copies are made once per pool
 * and reused.
 */
#include "chain/coin_animation.h"

#include <utility>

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
    MakeCopies(allCoins);
    if (allCoinsStorage.container) allCoinsStorage.container->SetActive(false);
}

// Does nothing for a pool that is filled or lacks its template or container, so Show can call it
// each time. Start fills just the elevator's pool; the other two are filled at their first show.
void CoinAnimation::MakeCopies(Pool& pool) {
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
    if (pool.container) pool.container->SetActive(true);
    // A show that would be over before a headless wait's drawn last frame (each coin up to a
    // frame after its gap) is set whole there unless a hide comes first: no frame, no draw.
    const double whole = static_cast<double>(pool.copies.size()) * (play.gapMax + engine::World::kFrame);
    if (GetWorld()->UnseenFor(whole)) {
        // Only the address is kept, and Sequence holds a reference across its waits, so a Play
        // must outlive the show. The callers' static locals do.
        pool.settle = &play;
        return;
    }
    StartCoroutine(Sequence(pool, play), sequenceName);
}

void CoinAnimation::Hide(Pool& pool) {
    pool.settle = nullptr;
    for (engine::Node* copy : pool.copies) copy->SetActive(false);
    if (pool.container) pool.container->SetActive(false);
}

namespace {
void ShowCopy(const CoinAnimation::Pool& pool, const CoinAnimation::Play& play, std::size_t i) {
    engine::Node* copy = pool.copies[i];
    copy->SetActive(true);
    // The states repeat over the copies: with three states, copies 0, 3 and 6 play the first.
    if (auto* animator = copy->GetComponent<engine::Animator>()) animator->Play(play.states[i % play.states.size()]);
}
}  // namespace

void CoinAnimation::Settle(Pool& pool) {
    // Taking the pointer out makes a skipped show settle once, not again at the next Update.
    const Play* play = std::exchange(pool.settle, nullptr);
    if (!play || !pool.container || !pool.container->ActiveSelf()) return;
    for (std::size_t i = 0; i < pool.copies.size(); ++i) ShowCopy(pool, *play, i);
}

void CoinAnimation::Update(float) {
    for (Pool* pool : {&allCoins, &allCoinsStorage, &allCoinsCart}) Settle(*pool);
}

engine::Task CoinAnimation::Sequence(Pool& pool, const Play& play) {
    for (std::size_t i = 0; i < pool.copies.size(); ++i) {
        // A hide during the sequence leaves the remaining coins hidden.
        if (!pool.container || !pool.container->ActiveSelf()) continue;
        ShowCopy(pool, play, i);
        // The wait comes after a shown coin; hidden coins are passed over without one, so a hidden
        // sequence soon ends.
        co_await engine::WaitSeconds{
            engine::Random::Cosmetic().Range(static_cast<float>(play.gapMin), static_cast<float>(play.gapMax))};
    }
}

void CoinAnimation::showCoinCollection() {
    if (auto* sound = SoundManager::Instance()) sound->PlayCoinCollectionSound();
    static const Play collection{{"collectCoinV1", "collectCoinV2", "collectCoinV3"}, 0.1, 0.12};
    Show(allCoins, collection, "CoinCollection");
}

void CoinAnimation::hideCoinFlow() { Hide(allCoins); }

void CoinAnimation::showCoinFallStorage() {
    static const Play fall{{"coinFall1", "coinFall2", "coinFall3"}, 0.08, 0.1};
    Show(allCoinsStorage, fall, "CoinFallStorage");
}

void CoinAnimation::hideCoinFlowStorage() { Hide(allCoinsStorage); }

void CoinAnimation::showCoinFlyCart() {
    static const Play fly{{"coinFly1", "coinFly2"}, 0.1, 0.3};
    Show(allCoinsCart, fly, "CoinFlyCart");
}

void CoinAnimation::hideCoinFlyCart() { Hide(allCoinsCart); }

void CoinAnimation::showCoinFlow() {
    static const Play drop{{"coinDrop", "coinDrop2", "coinDrop3"}, 0.1, 0.12};
    Show(allCoins, drop, "CoinFlow");
}
