#pragma once
// The tweens of one world, advanced once a frame after the sequences (world.h).
//
// A tween's value depends only on the time, so a frame that is not drawn steps only the
// tweens with something due: those not stepped yet, those whose start (after the delay)
// or end has come, and, before one starts and reads its start value, the older tweens of
// the same node, which leave it as a drawn frame would have.
//
// A node's tween that has begun and has no completion callback ends quietly: its end only
// writes the target value, so it needs no frame of its own. A world that jumps ahead ends
// such tweens, frame by frame as it would have, just before the next frame it runs.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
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
    // What a tween moves: a property of its node, or a plain value handed to a function.
    enum class Property : std::uint8_t {
        LocalPosition,
        LocalX,
        LocalEuler,
        LocalScale,
        Alpha,  // of the image, else the label, on the node; both follow
        AnchoredPosition,
        Fill,
        Value,
    };
    // Up to three components of a property's value.
    struct Values {
        float v[3] = {};
    };

    explicit TweenRunner(const GameClock& clock) : clock_(clock) {}

    // A property of the node, from its value when the tween begins to `to`.
    std::uint64_t Add(Node& node, Property property, Values to, double duration);
    // A plain value: on every step fn receives it, eased from `from` to `to`.
    std::uint64_t AddValue(float from, float to, double duration, std::function<void(float)> fn);
    void SetEase(std::uint64_t id, Ease ease);
    void SetDelay(std::uint64_t id, double seconds);
    void OnComplete(std::uint64_t id, std::function<void()> fn);
    void Kill(std::uint64_t id);
    void KillAll(const Node& node);
    bool IsActive(std::uint64_t id) const { return Get(id) != nullptr; }
    std::size_t Count() const { return alive_; }

    // Steps every tween (a drawn frame), or only those with something due.
    void Tick(bool everyTween = true);
    // For a world that jumps ahead: whether a tween waits for its first step, and the
    // earliest start or end of the others (infinity if none).
    bool HasUnstepped() const { return !unstepped_.empty(); }
    double NextEvent();
    // The earliest end of a tween that ends quietly (infinity if none), and the steps a
    // frame at `now` that is not drawn would have taken of those.
    double NextQuietEnd();
    void EndQuietly(double now);

  private:
    // Kept in creation order, by id, in place: a tween costs no allocation of its own.
    struct Tween {
        bool alive = false;
        bool bound = false;  // to a node, which must stay alive
        bool begun = false;  // its start value is read
        Property property = Property::Value;
        Ease ease = Ease::OutQuad;
        const Node* target = nullptr;
        Weak<Node> node;
        double created = 0;
        double delay = 0;
        double duration = 0;
        Values from, to;
        std::function<void(float)> value;  // of a plain value
        std::function<void()> onComplete;
        double Start() const { return created + delay; }
        double End() const { return created + delay + duration; }
        bool EndsQuietly() const { return bound && begun && !onComplete; }
    };
    using Event = std::pair<double, std::uint64_t>;  // (time, id)
    using EventQueue = std::priority_queue<Event, std::vector<Event>, std::greater<Event>>;

    std::uint64_t Add(Tween tween);
    Tween* Get(std::uint64_t id);
    const Tween* Get(std::uint64_t id) const;
    void Step(std::uint64_t id, double now, bool everyTween);
    // Moves the events due by `now` from the queue to `ids`.
    static void TakeDue(EventQueue& queue, double now, std::vector<std::uint64_t>* ids);
    // The older tweens of the node, applied at `now`, as a drawn frame would have.
    void CatchUp(const Node& target, std::uint64_t before, double now);
    // Queues a begun tween's end: among the quiet ends or the events that call for a frame.
    void ExpectEnd(const Tween& t, std::uint64_t id);
    static void Begin(Tween& t);                 // reads the start value
    static void Apply(const Tween& t, float e);  // writes the eased value
    // A tween killed from inside its own step (say, a value callback that kills it) is
    // erased once the step returns, not under the running callback's feet.
    void Erase(std::uint64_t id);
    void EraseNow(std::uint64_t id);

    const GameClock& clock_;
    std::deque<Tween> tweens_;  // tweens_[i] has id firstId_ + i; erased ones stay until the front is reached
    std::uint64_t firstId_ = 1;
    std::size_t alive_ = 0;
    EventQueue events_;
    EventQueue quietEnds_;  // events of tweens that end quietly, which call for no frame
    std::vector<std::uint64_t> unstepped_;
    std::vector<std::uint64_t> passIds_;
    std::uint64_t stepping_ = 0;  // the tween whose step runs now
    bool steppingKilled_ = false;
};

}  // namespace engine
