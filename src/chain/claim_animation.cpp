#include "chain/claim_animation.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/tween.h"
#include "engine/world.h"

void ClaimAnimation::Awake() {
    if (!instance) instance = this;
}

void ClaimAnimation::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ClaimAnimation::FlyCoin(int amount, engine::Vec2 start, engine::Vec2 end, engine::Node* /*parent*/) {
    if (!coinTemplate || !parentCanvas || amount <= 0) return;
    StartCoroutine(Fly(std::min(amount, 10), start, end));
}

engine::Task ClaimAnimation::Fly(int count, engine::Vec2 start, engine::Vec2 end) {
    for (int i = 0; i < count; ++i) {
        engine::Node& coin = GetWorld()->Instantiate(*coinTemplate, parentCanvas);
        coin.SetName("FlyingCoin");
        coin.SetActive(true);
        coin.rect.anchoredPosition = start;
        engine::tween::Fade(coin, 0, 3.5);
        engine::Weak<engine::Node> flying(&coin);
        engine::tween::AnchorMove(coin, end, 0.75).SetEase(engine::Ease::InOutSine).OnComplete([flying] {
            if (engine::Node* node = flying.Get())
                if (auto* world = node->GetWorld()) world->Destroy(*node);
        });
        co_await engine::WaitSeconds{0.1};
    }
}
