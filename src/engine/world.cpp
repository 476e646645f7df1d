#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <typeindex>
#include <unordered_map>
#include <utility>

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
// A fast-forward stops at the first frame whose time is this close to a due moment; a
// frame run too early finds nothing due and costs only itself.
constexpr double kDueMargin = 1e-6;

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

// The frames of one Advance or FastForward: `frame` apart from `start`, the last one
// ending exactly `seconds` later. Both compute each frame's time the same way.
class FramePlan {
  public:
    FramePlan(double start, double seconds, double frame)
        : start_(start), seconds_(seconds), frame_(frame > 0 ? frame : seconds) {
        if (seconds > 1e-12)
            count_ = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(seconds / frame_ - 1e-9)));
    }
    std::size_t Count() const { return count_; }
    double TimeAt(std::size_t k) const { return k == count_ ? start_ + seconds_ : start_ + k * frame_; }
    // The first frame from `from` on whose time reaches `time`; the last frame if none.
    std::size_t FirstReaching(double time, std::size_t from) const {
        if (time <= TimeAt(from)) return from;
        if (!(time < TimeAt(count_))) return count_;
        auto k = std::clamp(static_cast<std::size_t>(std::ceil((time - start_) / frame_)), from, count_);
        while (k > from && TimeAt(k - 1) >= time) --k;
        while (k < count_ && TimeAt(k) < time) ++k;
        return k;
    }

  private:
    double start_, seconds_, frame_;
    std::size_t count_ = 0;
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

// Whether a class has per-frame hooks is a fact of the class: once one object showed that
// its Update is the empty default, later objects of that class stay off the list.
Component::Learned& World::FactsOf(const Component& c) {
    static std::unordered_map<std::type_index, Component::Learned> facts;
    return facts[std::type_index(typeid(c))];
}

World::World()
    : root_(std::make_unique<Node>("Root")),
      scheduler_(std::make_unique<Scheduler>(clock_)),
      tweens_(std::make_unique<TweenRunner>(clock_)) {
    root_->world_ = this;
    g_lastCreated = this;
}

World::~World() {
    // The lists go first: nothing is called any more. Then the nodes, while the
    // scheduler their behaviours stop with is still there.
    for (ComponentList* list : {&updates_, &fixedUpdates_, &drawUpdates_, &drawFixedUpdates_}) list->Clear();
    startQueue_.clear();
    graveyard_.clear();
    root_.reset();
    if (g_lastCreated == this) g_lastCreated = nullptr;
    if (g_ticking == this) g_ticking = nullptr;
}

World* World::Current() { return g_ticking ? g_ticking : g_lastCreated; }

// ---- the lists, kept by the nodes ----

void World::Awaken(Component& component) {
    if (component.awoken_) return;
    component.awoken_ = true;
    component.Awake();
}

void World::Show(Component& c) {
    if (c.listing_.shown) return;
    c.listing_.shown = true;
    if (!c.started_ || !c.learned_.noUpdate || !c.learned_.noFixedUpdate) {
        // What the class is known for, the object is too; it saves looking again.
        const Component::Learned& facts = FactsOf(c);
        c.learned_.noStart = c.learned_.noStart || facts.noStart;
        c.learned_.noUpdate = c.learned_.noUpdate || facts.noUpdate;
        c.learned_.noFixedUpdate = c.learned_.noFixedUpdate || facts.noFixedUpdate;
    }
    // A Start that does nothing needs no frame to run in: a coin shown between due
    // moments would otherwise cost a fast-forward a frame of its own.
    if (!c.started_ && c.learned_.noStart) c.started_ = true;
    if (!c.started_) QueueStart(c);
    const bool drawing = c.DrawingOnly();
    if (!c.learned_.noUpdate) (drawing ? drawUpdates_ : updates_).Add(c);
    if (!c.learned_.noFixedUpdate) (drawing ? drawFixedUpdates_ : fixedUpdates_).Add(c);
}

void World::QueueStart(Component& c) {
    if (c.listing_.startQueued || !c.listing_.shown || c.started_) return;
    c.listing_.startQueued = true;
    startQueue_.push_back(&c);
}

void World::Adopt(Node& subtree) {
    if (subtree.IsDestroyed() || !subtree.ActiveInHierarchy()) return;
    // Indexes, not iterators: Awake may add components and children as it goes, and may
    // hide what it is on.
    for (std::size_t i = 0; i < subtree.components_.size(); ++i) {
        Component& c = *subtree.components_[i];
        const bool woke = !c.awoken_;
        Awaken(c);
        if (woke && (subtree.IsDestroyed() || !subtree.ActiveInHierarchy())) return;
        Show(c);
    }
    for (std::size_t i = 0; i < subtree.children_.size(); ++i) {
        Node& child = *subtree.children_[i];
        if (child.ActiveSelf() && !child.IsDestroyed()) Adopt(child);
    }
}

void World::Hide(Node& subtree) {
    for (auto& owned : subtree.components_) {
        Component& c = *owned;
        if (!c.listing_.shown) continue;
        c.listing_.shown = false;
        for (ComponentList* list : {&updates_, &fixedUpdates_, &drawUpdates_, &drawFixedUpdates_}) list->Remove(c);
        if (c.listing_.startQueued) {
            c.listing_.startQueued = false;
            std::replace(startQueue_.begin(), startQueue_.end(), &c, static_cast<Component*>(nullptr));
        }
    }
    for (auto& child : subtree.children_)
        if (child->ActiveSelf()) Hide(*child);
}

void World::TreeReordered() {
    for (ComponentList* list : {&updates_, &fixedUpdates_, &drawUpdates_, &drawFixedUpdates_}) list->TreeReordered();
}

void World::EnsureStarted(Component& component) {
    Awaken(component);
    if (component.started_) return;
    component.started_ = true;
    if (component.listing_.startQueued) {
        component.listing_.startQueued = false;
        std::replace(startQueue_.begin(), startQueue_.end(), &component, static_cast<Component*>(nullptr));
    }
    component.Start();
    if (component.learned_.noStart) FactsOf(component).noStart = true;
}

template <class Hook>
void World::Call(ComponentList& list, bool Component::Learned::*none, Hook&& hook) {
    list.ForEach([&](Component& c) {
        if (!c.Enabled()) return;
        EnsureStarted(c);
        if (!list.Contains(c)) return;  // hidden by its own Start
        hook(c);
        if (c.learned_.*none) {
            FactsOf(c).*none = true;
            list.Remove(c);
        }
    });
}

// ---- frames ----

void World::Tick(double dt) { RunFrame(dt, nullptr, true); }

void World::Advance(double seconds, double maxFrame) {
    const FramePlan plan(clock_.Time(), seconds, maxFrame);
    for (std::size_t k = 1; k <= plan.Count(); ++k) {
        const double time = plan.TimeAt(k);
        RunFrame(0, &time, true);
    }
}

void World::FastForward(double seconds, double frame) {
    const FramePlan plan(clock_.Time(), seconds, frame);
    struct DrawnAt {
        std::optional<double>& at;
        std::optional<double> outer;
        ~DrawnAt() { at = outer; }
    } drawnAt{drawnAt_, std::exchange(drawnAt_, plan.TimeAt(plan.Count()))};
    for (std::size_t k = 0; k < plan.Count();) {
        const std::size_t next = plan.FirstReaching(NextDueTime(plan.TimeAt(k + 1)) - kDueMargin, k + 1);
        // Frames in which only tweens end quietly would do nothing else: only their tween
        // steps are taken, in their order, before the next frame runs.
        for (;;) {
            const std::size_t quiet = plan.FirstReaching(tweens_->NextQuietEnd() - kDueMargin, k + 1);
            if (quiet >= next) break;
            tweens_->EndQuietly(plan.TimeAt(quiet));
            k = quiet;
        }
        k = next;
        const double time = plan.TimeAt(k);
        RunFrame(0, &time, k == plan.Count());
    }
}

double World::NextDueTime(double nextFrameTime) {
    if (!posted_.empty() || !startQueue_.empty() || updates_.AnyWithFrameWork() || scheduler_->WaitsForFrame() ||
        tweens_->HasUnstepped())
        return nextFrameTime;
    double due = std::numeric_limits<double>::infinity();
    if (fixedUpdates_.AnyWithFrameWork() || scheduler_->WaitsForFixedStep())
        due = static_cast<double>(fixedStepsRun_ + 1) * GameClock::kFixedStep - kTimeSlack;
    due = std::min({due, scheduler_->NextDue(), tweens_->NextEvent()});
    if (!pendingDestroys_.empty()) due = std::min(due, pendingDestroys_.top().due);
    return due;
}

void World::RunFrame(double dt, const double* time, bool drawn) {
    TickingScope scope(this, tickDepth_);
    const double previous = clock_.Time();
    if (time)
        clock_.BeginFrameAt(*time);
    else
        clock_.BeginFrame(dt);
    DeviceClock::Current().FollowGameTime(previous, clock_.Time());

    auto events = std::move(posted_);
    posted_.clear();
    for (auto& event : events) event();

    StartQueued();
    RunFixedSteps(drawn);
    RunUpdates(drawn);
    scheduler_->RunDue();
    tweens_->Tick(drawn);
    RunPendingDestroys();

    if (drawn && draw_) draw_(*this);
    // A frame run from inside another keeps the outer frame's components allocated.
    if (tickDepth_ == 1) graveyard_.clear();
}

void World::StartQueued() {
    if (startQueue_.empty()) return;
    // Those queued meanwhile wait for the next frame, or start in this frame's passes.
    const std::size_t count = startQueue_.size();
    // Sorted by tree order before any Start runs; no Start can change a key meanwhile.
    if (count > 1) {
        std::vector<std::pair<TreeOrderKey, Component*>> keyed;
        keyed.reserve(count);
        for (Component* c : startQueue_) keyed.emplace_back(c ? KeyInTree(*c) : TreeOrderKey{}, c);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < count; ++i) startQueue_[i] = keyed[i].second;
    }
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = startQueue_[i];
        if (!c) continue;
        startQueue_[i] = nullptr;
        c->listing_.startQueued = false;
        // A disabled one waits until it is enabled (Component::SetEnabled queues it again).
        if (c->Enabled()) EnsureStarted(*c);
    }
    startQueue_.erase(startQueue_.begin(), startQueue_.begin() + static_cast<std::ptrdiff_t>(count));
    std::erase(startQueue_, nullptr);
}

void World::RunFixedSteps(bool drawn) {
    const auto due = static_cast<std::uint64_t>(std::floor((clock_.Time() + kTimeSlack) / GameClock::kFixedStep));
    if (due <= fixedStepsRun_) return;
    // Steps nobody takes need no calls.
    if (fixedUpdates_.Empty() && (!drawn || drawFixedUpdates_.Empty()) && !scheduler_->WaitsForFixedStep()) {
        scheduler_->SkipFixedSteps(due - fixedStepsRun_);
        fixedStepsRun_ = due;
        return;
    }
    while (fixedStepsRun_ < due) {
        ++fixedStepsRun_;
        StartQueued();
        auto fixed = [](Component& c) { c.FixedUpdate(); };
        Call(fixedUpdates_, &Component::Learned::noFixedUpdate, fixed);
        if (drawn) Call(drawFixedUpdates_, &Component::Learned::noFixedUpdate, fixed);
        scheduler_->RunFixedStep();
    }
}

void World::RunUpdates(bool drawn) {
    StartQueued();  // what the passes before brought in starts before its first frame ends
    const float frameDelta = clock_.DeltaTime();
    auto update = [frameDelta](Component& c) { c.Update(frameDelta); };
    Call(updates_, &Component::Learned::noUpdate, update);
    if (drawn) Call(drawUpdates_, &Component::Learned::noUpdate, update);
}

void World::RunPendingDestroys() {
    const double now = clock_.Time();
    while (!pendingDestroys_.empty() && pendingDestroys_.top().due <= now + kTimeSlack) {
        const Weak<Node> node = pendingDestroys_.top().node;
        pendingDestroys_.pop();
        if (Node* n = node.Get()) DestroyNow(*n);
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
        pendingDestroys_.push({clock_.Time() + delay, destroyOrder_++, Weak<Node>(&node)});
    else
        DestroyNow(node);
}

void World::DestroyNow(Node& node) {
    // Mark the whole subtree first, so nothing in it runs again while OnDestroy handlers
    // (which may destroy more) are called.
    std::vector<Node*> nodes;
    CollectSubtree(node, nodes);
    Hide(node);
    for (Node* n : nodes) n->destroyed_ = true;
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
    std::vector<Component*> active;
    CollectActive(*root_, active);
    for (Component* c : active)
        if (c->listing_.shown && c->Enabled()) c->OnApplicationPause(paused);
}

void World::Quit() {
    quit_ = true;
    NotifyQuit();
}

void World::NotifyQuit() {
    std::vector<Component*> active;
    CollectActive(*root_, active);
    for (Component* c : active)
        if (c->listing_.shown && c->Enabled()) c->OnApplicationQuit();
}

Node* World::Find(std::string_view path) const { return path.empty() ? nullptr : root_->Find(path); }

}  // namespace engine
