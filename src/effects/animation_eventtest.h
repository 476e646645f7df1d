#pragma once
// A decoration: the balloon pops and scatters coins.
#include "engine/behaviour.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

class AnimationEventtest final : public engine::Behaviour {
  public:
    engine::Animator* hotbaloon = nullptr;
    engine::Node* coin = nullptr;  // template

    static constexpr int CoinCount = 5;

    void TriggerAnimator();

  private:
    engine::Task ScatterCoins();
};
