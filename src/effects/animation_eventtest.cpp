/*
 * Sets off the balloon's pop and, when there is a coin template, a coroutine that places copies of
 * it at the balloon, one every 0.1 seconds.
 */
#include "effects/animation_eventtest.h"

#include "engine/lifetime.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "engine/world.h"

void AnimationEventtest::TriggerAnimator() {
    if (!hotbaloon) return;
    hotbaloon->SetTrigger("Pop");
    if (coin) StartCoroutine(ScatterCoins(), "ScatterCoins");
}

engine::Task AnimationEventtest::ScatterCoins() {
    // The balloon or the template may be gone before the last coin.
    const engine::Weak<engine::Node> balloon(&hotbaloon->GetNode());
    const engine::Weak<engine::Node> templ(coin);
    co_await engine::NextFrame{};
    for (int i = 0; i < CoinCount; ++i) {
        if (!balloon || !templ || balloon->IsDestroyed()) co_return;
        // The copy goes under the balloon's own parent, so the balloon's anchored and local
        // positions mean the same place for it.
        engine::Node& copy = GetWorld()->Instantiate(*templ.Get(), balloon->Parent());
        copy.rect.anchoredPosition = balloon->rect.anchoredPosition;
        copy.transform.localPosition = balloon->transform.localPosition;
        copy.transform.localEuler = {};
        co_await engine::WaitSeconds{0.1};
    }
}
