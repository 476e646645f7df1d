#pragma once
// A running scene: the node tree, the game clock and the frame loop.
//
// A frame runs in this order: posted input events; Awake/Start of new components; fixed
// steps due (FixedUpdate, then sequences waiting for a fixed step); Update of every
// active component; sequences that are due; tweens; destruction of nodes whose delay has
// run out; then, in a drawn frame, the draw hook.
//
// The components each pass calls are kept in lists that nodes update as they change
// (shown, hidden, added, moved, destroyed), so no frame walks the tree. A component whose
// Update (FixedUpdate) is the empty default leaves its list after the first call; one
// that is DrawingOnly is called in drawn frames only.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <queue>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/component_list.h"
#include "engine/node.h"

namespace engine {

class Scheduler;
class TweenRunner;

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Node& Root() { return *root_; }
    const GameClock& Clock() const { return clock_; }
    Scheduler& Sequences() { return *scheduler_; }
    TweenRunner& Tweens() { return *tweens_; }

    // One drawn frame of dt seconds (also advances the current device clock by dt).
    void Tick(double dt);
    // Drawn frames of maxFrame seconds (the last one shorter) until `seconds` of game
    // time have passed.
    void Advance(double seconds, double maxFrame = kFrame);
    // The frames Advance would run, with the same outcome, but only those in which
    // something is due: a sequence's wait, an invoke, a tween's start or end, a delayed
    // destruction, a fixed step that someone waits for, a frame that someone waits for
    // or that a component's per-frame work needs. Time jumps over the others. Only the
    // last frame is drawn, so drawing-only work catches up there.
    void FastForward(double seconds, double frame = kFrame);
    static constexpr double kFrame = 1.0 / 60.0;
    // True during a fast-forward while its drawn last frame is more than `seconds` away:
    // a show that is over by then would never be seen.
    bool UnseenFor(double seconds) const { return drawnAt_ && clock_.Time() + seconds < *drawnAt_; }

    // Input from the front end or the automation runner, handled at the next frame start.
    void Post(std::function<void()> event);
    // Start of what was shown since the last frame, for input handled between frames: a
    // panel opened by one input meets the next ready, as its first frame would leave it.
    void StartShown() { StartQueued(); }

    // A deep copy of the template under parent (or the root), joined to this world.
    Node& Instantiate(const Node& templ, Node* parent = nullptr);
    // Destroy at once: the node and its subtree stop getting callbacks, their sequences
    // and tweens end, OnDestroy runs; memory is freed at the end of the frame.
    // With a delay, the same happens once the delay has passed.
    void Destroy(Node& node, double delay = 0);

    void Pause(bool paused);  // OnApplicationPause to every active component
    void Quit();              // OnApplicationQuit to every active component
    // The same calls while the world runs on: a scene that ends and is replaced in place.
    void NotifyQuit();
    bool QuitRequested() const { return quit_; }

    void SetDrawHook(std::function<void(World&)> hook) { draw_ = std::move(hook); }

    Node* Find(std::string_view path) const;  // "Canvas/Panel/Button" from the root's children

    static World* Current();  // the world whose Tick is running, or the last created

  private:
    friend class Node;
    friend class Component;
    // Called by nodes and components as they change.
    void Adopt(Node& subtree);  // joined this world or was shown
    void Hide(Node& subtree);   // hidden, detached or destroyed
    void TreeReordered();
    void QueueStart(Component& component);

    void Awaken(Component& component);
    void Show(Component& component);
    void EnsureStarted(Component& component);
    void DestroyNow(Node& node);

    // One frame ending at game time `time` (or lasting dt when time is absent).
    void RunFrame(double dt, const double* time, bool drawn);
    void StartQueued();
    void RunFixedSteps(bool drawn);
    void RunUpdates(bool drawn);
    void RunPendingDestroys();
    // The earliest game time at which a frame has work, or the next frame's time.
    double NextDueTime(double nextFrameTime);

    // Per-frame calls: Update and FixedUpdate, of game objects and of drawing-only ones.
    enum ListBit : std::uint8_t { kUpdates = 1, kFixedUpdates = 2, kDrawUpdates = 4, kDrawFixedUpdates = 8 };
    template <class Hook>
    void Call(ComponentList& list, bool Component::Learned::*none, Hook&& hook);
    static Component::Learned& FactsOf(const Component& c);

    struct PendingDestroy {
        double due;
        std::uint64_t order;
        Weak<Node> node;
        bool operator>(const PendingDestroy& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };

    GameClock clock_;
    std::unique_ptr<Node> root_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<TweenRunner> tweens_;
    std::vector<std::function<void()>> posted_;
    std::function<void(World&)> draw_;
    std::priority_queue<PendingDestroy, std::vector<PendingDestroy>, std::greater<PendingDestroy>> pendingDestroys_;
    std::uint64_t destroyOrder_ = 0;
    std::vector<std::unique_ptr<Node>> graveyard_;  // destroyed, freed at the frame's end
    ComponentList updates_{kUpdates}, fixedUpdates_{kFixedUpdates};
    ComponentList drawUpdates_{kDrawUpdates}, drawFixedUpdates_{kDrawFixedUpdates};
    std::vector<Component*> startQueue_;  // shown components waiting for Start
    int tickDepth_ = 0;
    std::uint64_t fixedStepsRun_ = 0;
    std::optional<double> drawnAt_;  // the time of the drawn last frame of a fast-forward
    bool quit_ = false;
};

}  // namespace engine
