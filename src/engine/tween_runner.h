#pragma once
// The tweens of one world, advanced once a frame after the sequences (world.h).
//
// A tween's value depends only on the time, so a frame that is not drawn steps only the
// tweens with something due: those not stepped yet, those whose start (after the delay)
// or end has come, and, before one starts and reads its start value, the older tweens of
// the same node, which leave it as a drawn frame would have.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <queue>
#include <utility>
#include <vector>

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

    // Steps every tween (a drawn frame), or only those with something due.
    void Tick(bool everyTween = true);
    // For a world that jumps ahead: whether a tween waits for its first step, and the
    // earliest start or end of the others (infinity if none).
    bool HasUnstepped() const { return !unstepped_.empty(); }
    double NextEvent();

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
        double Start() const { return created + delay; }
        double End() const { return created + delay + duration; }
    };
    using Event = std::pair<double, std::uint64_t>;  // (time, id)

    Tween* Get(std::uint64_t id);
    void Step(std::uint64_t id, double now, bool everyTween);
    // The older tweens of the node, applied at `now`, as a drawn frame would have.
    void CatchUp(const Node& target, std::uint64_t before, double now);
    void ExpectAt(const Tween& t, std::uint64_t id);
    // A tween killed from inside its own step (say, a value callback that kills it) is
    // erased once the step returns, not under the running callback's feet.
    void Erase(std::map<std::uint64_t, Tween>::iterator it);
    void EraseNow(std::map<std::uint64_t, Tween>::iterator it);

    const GameClock& clock_;
    std::map<std::uint64_t, Tween> tweens_;  // ordered by creation
    std::priority_queue<Event, std::vector<Event>, std::greater<Event>> events_;
    std::vector<std::uint64_t> unstepped_;
    std::vector<std::uint64_t> passIds_;
    std::uint64_t nextId_ = 1;
    std::uint64_t stepping_ = 0;  // the tween whose step runs now
    bool steppingKilled_ = false;
};

}  // namespace engine
