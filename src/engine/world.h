#pragma once
// A running scene: the node tree, the game clock and the frame loop.
//
// Tick(dt) runs one frame in this order: posted input events; Awake/Start of new
// components; fixed steps due (FixedUpdate, then sequences waiting for a fixed step);
// Update of every active component; sequences that are due; tweens; destruction of nodes
// whose delay has run out; then the draw hook.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/clock.h"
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

    // One frame of dt seconds (also advances the current device clock by dt).
    void Tick(double dt);
    // Runs frames of at most maxFrame seconds until `seconds` of game time have passed.
    void Advance(double seconds, double maxFrame = 1.0 / 60.0);

    // Input from the front end or the automation runner, handled at the next frame start.
    void Post(std::function<void()> event);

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
    void Adopt(Node& subtree);  // called when nodes join this world or are shown
    void Awaken(Component& component);
    void EnsureStarted(Component& component);
    void DestroyNow(Node& node);

    // The components of active nodes in tree order, as they were at `version` of the
    // node trees, and the parts of that list each pass needs: a started component whose
    // Update (FixedUpdate) is the empty default has nothing left to do in that pass.
    // A pass holds its own reference, so a rebuild meanwhile leaves it intact; the
    // components stay allocated until the outermost frame ends (the graveyard).
    struct ActiveSet {
        using List = std::vector<Component*>;
        List all, unstarted, updates, fixedUpdates;
        std::uint64_t version = 0;
    };
    std::shared_ptr<const ActiveSet> ActiveComponents();
    // Calls fn on each component of that list of the set that is still active and enabled.
    template <class Fn>
    void ForEachActive(ActiveSet::List ActiveSet::*list, Fn&& fn);
    // Start, then the hook, unless the component is known to have none.
    template <class Hook>
    void RunHook(Component& c, bool Component::Learned::*none, Hook&& hook);

    struct PendingDestroy {
        Weak<Node> node;
        double due;
    };

    GameClock clock_;
    std::unique_ptr<Node> root_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<TweenRunner> tweens_;
    std::vector<std::function<void()>> posted_;
    std::function<void(World&)> draw_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<std::unique_ptr<Node>> graveyard_;  // destroyed, freed at the frame's end
    std::shared_ptr<ActiveSet> active_;
    bool activeShrinks_ = false;  // a component of active_ started or proved to have no hook
    int tickDepth_ = 0;
    double fixedAccumulator_ = 0;
    bool quit_ = false;
};

}  // namespace engine
