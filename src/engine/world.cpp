#include "engine/world.h"

#include "engine/behaviour.h"
#include "engine/log.h"
#include "engine/scheduler.h"
#include "engine/tween_runner.h"

namespace engine {

namespace {

World* g_lastCreated = nullptr;
World* g_ticking = nullptr;

// Frame lengths summed in doubles drift in the last bits; a fixed step or a delayed
// destruction that is due on paper must not slip a frame.
constexpr double kTimeSlack = 1e-7;

// Marks the world whose frame is running and counts the frames it runs inside each other;
// restores both however the frame ends.
class TickingScope {
  public:
    TickingScope(World* world, int& depth) : previous_(g_ticking), depth_(depth) {
        g_ticking = world;
        ++depth_;
    }
    ~TickingScope() {
        g_ticking = previous_;
        --depth_;
    }
    TickingScope(const TickingScope&) = delete;
    TickingScope& operator=(const TickingScope&) = delete;

  private:
    World* previous_;
    int& depth_;
};

void CollectActive(const Node& node, std::vector<Component*>& out) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    for (auto& c : node.Components()) out.push_back(c.get());
    for (auto& child : node.Children()) CollectActive(*child, out);
}

void CollectSubtree(Node& node, std::vector<Node*>& out) {
    if (node.IsDestroyed()) return;  // already on its way out
    out.push_back(&node);
    for (auto& child : node.Children()) CollectSubtree(*child, out);
}

}  // namespace

World::World()
    : root_(std::make_unique<Node>("Root")),
      scheduler_(std::make_unique<Scheduler>(clock_)),
      tweens_(std::make_unique<TweenRunner>(clock_)) {
    root_->world_ = this;
    g_lastCreated = this;
}

World::~World() {
    // Nodes go first, while the scheduler their behaviours stop with is still there.
    graveyard_.clear();
    root_.reset();
    if (g_lastCreated == this) g_lastCreated = nullptr;
    if (g_ticking == this) g_ticking = nullptr;
}

World* World::Current() { return g_ticking ? g_ticking : g_lastCreated; }

std::shared_ptr<const World::ActiveSet> World::ActiveComponents() {
    const bool current = active_ && active_->version == Node::treeChanges_;
    if (current && !activeShrinks_) return active_;
    // The lists are rebuilt in place unless a pass still walks them.
    if (!active_ || active_.use_count() > 1) {
        if (current) return active_;  // shrinks later
        active_ = std::make_shared<ActiveSet>();
    }
    ActiveSet& set = *active_;
    if (!current) {
        set.all.clear();
        CollectActive(*root_, set.all);
        set.version = Node::treeChanges_;
    }
    set.unstarted.clear();
    set.updates.clear();
    set.fixedUpdates.clear();
    for (Component* c : set.all) {
        if (!c->started_) set.unstarted.push_back(c);
        if (!c->started_ || !c->learned_.noUpdate) set.updates.push_back(c);
        if (!c->started_ || !c->learned_.noFixedUpdate) set.fixedUpdates.push_back(c);
    }
    activeShrinks_ = false;
    return active_;
}

template <class Fn>
void World::ForEachActive(ActiveSet::List ActiveSet::*list, Fn&& fn) {
    const auto set = ActiveComponents();
    for (Component* c : (*set).*list) {
        // While no tree changed, every node in the set is still live and shown.
        const bool active = set->version == Node::treeChanges_ ? c->Enabled() : c->IsActiveAndEnabled();
        if (active) fn(*c);
    }
}

template <class Hook>
void World::RunHook(Component& c, bool Component::Learned::*none, Hook&& hook) {
    if (c.started_ && c.learned_.*none) return;
    EnsureStarted(c);
    hook(c);
    if (c.learned_.*none) activeShrinks_ = true;
}

void World::Awaken(Component& component) {
    if (component.awoken_) return;
    component.awoken_ = true;
    component.Awake();
}

void World::EnsureStarted(Component& component) {
    Awaken(component);
    if (component.started_) return;
    component.started_ = true;
    activeShrinks_ = true;
    component.Start();
}

void World::Adopt(Node& subtree) {
    if (!subtree.ActiveInHierarchy() || subtree.IsDestroyed()) return;
    // Indexes, not iterators: Awake may add components and children as it goes.
    for (std::size_t i = 0; i < subtree.components_.size(); ++i) Awaken(*subtree.components_[i]);
    for (std::size_t i = 0; i < subtree.children_.size(); ++i) Adopt(*subtree.children_[i]);
}

void World::Tick(double dt) {
    TickingScope scope(this, tickDepth_);
    clock_.BeginFrame(dt);
    DeviceClock::Current().Advance(dt);

    auto events = std::move(posted_);
    posted_.clear();
    for (auto& event : events) event();

    ForEachActive(&ActiveSet::unstarted, [this](Component& c) { EnsureStarted(c); });

    fixedAccumulator_ += dt;
    while (fixedAccumulator_ >= GameClock::kFixedStep - kTimeSlack) {
        fixedAccumulator_ -= GameClock::kFixedStep;
        ForEachActive(&ActiveSet::fixedUpdates, [this](Component& c) {
            RunHook(c, &Component::Learned::noFixedUpdate, [](Component& s) { s.FixedUpdate(); });
        });
        scheduler_->RunFixedStep();
    }

    const float frameDelta = clock_.DeltaTime();
    ForEachActive(&ActiveSet::updates, [this, frameDelta](Component& c) {
        RunHook(c, &Component::Learned::noUpdate, [frameDelta](Component& s) { s.Update(frameDelta); });
    });
    scheduler_->RunDue();
    tweens_->Tick();

    const double now = clock_.Time();
    auto pending = std::move(pendingDestroys_);
    pendingDestroys_.clear();
    for (auto& p : pending) {
        if (p.due > now + kTimeSlack)
            pendingDestroys_.push_back(std::move(p));
        else if (Node* node = p.node.Get())
            DestroyNow(*node);
    }

    if (draw_) draw_(*this);
    // A frame run from inside another keeps the outer frame's components allocated.
    if (tickDepth_ == 1) graveyard_.clear();
}

void World::Advance(double seconds, double maxFrame) {
    if (maxFrame <= 0) maxFrame = seconds;  // one frame rather than none forever
    while (seconds > 1e-12) {
        const double dt = seconds < maxFrame ? seconds : maxFrame;
        Tick(dt);
        seconds -= dt;
    }
}

void World::Post(std::function<void()> event) { posted_.push_back(std::move(event)); }

Node& World::Instantiate(const Node& templ, Node* parent) {
    return (parent ? *parent : *root_).AddChild(templ.Clone());
}

void World::Destroy(Node& node, double delay) {
    if (&node == root_.get()) {
        Debug::LogError("The world's root cannot be destroyed");
        return;
    }
    if (node.IsDestroyed()) return;
    if (delay > 0)
        pendingDestroys_.push_back({Weak<Node>(&node), clock_.Time() + delay});
    else
        DestroyNow(node);
}

void World::DestroyNow(Node& node) {
    // Mark the whole subtree first, so nothing in it runs again while OnDestroy handlers
    // (which may destroy more) are called.
    std::vector<Node*> nodes;
    CollectSubtree(node, nodes);
    for (Node* n : nodes) n->destroyed_ = true;
    Node::TreeChanged();
    for (Node* n : nodes) {
        for (std::size_t i = 0; i < n->components_.size(); ++i) {
            Component& c = *n->components_[i];
            if (auto* b = dynamic_cast<Behaviour*>(&c)) scheduler_->StopOwner(b);
            if (c.awoken_) c.OnDestroy();
        }
    }
    for (Node* n : nodes) {
        n->lifetime_.End();
        for (auto& c : n->components_) c->lifetime_.End();
    }
    if (auto owned = node.Detach()) graveyard_.push_back(std::move(owned));
}

void World::Pause(bool paused) {
    ForEachActive(&ActiveSet::all, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::Quit() {
    quit_ = true;
    NotifyQuit();
}

void World::NotifyQuit() {
    ForEachActive(&ActiveSet::all, [](Component& c) { c.OnApplicationQuit(); });
}

Node* World::Find(std::string_view path) const { return path.empty() ? nullptr : root_->Find(path); }

}  // namespace engine
