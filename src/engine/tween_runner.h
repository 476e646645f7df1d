#pragma once
// The tweens of one world, advanced once a frame after the sequences (world.h).
#include <cstdint>
#include <functional>
#include <map>

#include "engine/clock.h"
#include "engine/lifetime.h"
#include "engine/node.h"
#include "engine/tween.h"

namespace engine {

class TweenRunner {
  public:
    // Reads the start value when the tween begins and returns what applies an eased
    // progress (0..1) to the property.
    using Begin = std::function<std::function<void(float)>()>;

    explicit TweenRunner(const GameClock& clock) : clock_(clock) {}

    // node may be null for a tween of a plain value.
    std::uint64_t Add(Node* node, double duration, Begin begin);
    void SetEase(std::uint64_t id, Ease ease);
    void SetDelay(std::uint64_t id, double seconds);
    void OnComplete(std::uint64_t id, std::function<void()> fn);
    void Kill(std::uint64_t id);
    void KillAll(const Node& node);
    bool IsActive(std::uint64_t id) const { return tweens_.count(id) != 0; }
    std::size_t Count() const { return tweens_.size(); }

    void Tick();

  private:
    struct Tween {
        bool bound = false;  // to a node, which must stay alive
        const Node* target = nullptr;
        Weak<Node> node;
        double created = 0;
        double delay = 0;
        double duration = 0;
        Ease ease = Ease::OutQuad;
        Begin begin;
        std::function<void(float)> apply;
        std::function<void()> onComplete;
    };
    Tween* Get(std::uint64_t id);
    // A tween killed from inside its own step (say, a value callback that kills it) is
    // erased once the step returns, not under the running callback's feet.
    void Erase(std::map<std::uint64_t, Tween>::iterator it);

    const GameClock& clock_;
    std::map<std::uint64_t, Tween> tweens_;  // ordered by creation
    std::uint64_t nextId_ = 1;
    std::uint64_t stepping_ = 0;  // the tween whose step runs now
    std::uint64_t erasures_ = 0;  // tweens erased by Kill and KillAll, so a pass knows to look again
    bool steppingKilled_ = false;
};

}  // namespace engine
