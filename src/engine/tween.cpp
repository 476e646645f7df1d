/*
 * Moves values over time and calls back at the end. Add stores a tween with the clock's time, and
 * Tick steps tweens in creation order: all of them, or only the new ones and those with a start or
 * end due in events_. Step calls begin once the start is reached, which reads the start value and
 * returns the apply function, then applies the eased progress until the tween is done. TweenHandle
 * reaches the runner through its world by id, and the functions in namespace tween supply the
 * begin functions.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

#include "engine/log.h"
#include "engine/tween_runner.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace engine {

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - u * u;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
        // Passes the target and comes back: at t = 0.5 it gives about 1.09, yet it starts at 0 and
        // ends at 1.
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            return 1 + c3 * u * u * -u + c1 * u * u;
        }
        case Ease::InOutSine: return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
        case Ease::OutCubic: return 1 - u * u * u;
    }
    return t;
}

// ---- runner ----

namespace {
constexpr double kSlack = 1e-7;  // frame times summed in doubles
}  // namespace

std::uint64_t TweenRunner::Add(Node* node, double duration, Begin begin) {
    const std::uint64_t id = nextId_++;
    Tween& t = tweens_[id];
    // Tells a tween that never had a node from one whose node is gone, since the weak reference is
    // empty in both.
    t.bound = node != nullptr;
    t.target = node;
    t.node = Weak<Node>(node);
    t.created = clock_.Time();
    t.duration = duration;
    t.begin = std::move(begin);
    if (node) node->tweens_.push_back(id);
    // Puts it in the next pass even if no event is due, so an undelayed tween reads its start
    // value then.
    unstepped_.push_back(id);
    ExpectAt(t, id);
    return id;
}

void TweenRunner::ExpectAt(const Tween& t, std::uint64_t id) {
    if (t.delay > 0) events_.emplace(t.Start(), id);
    events_.emplace(t.End(), id);
}

TweenRunner::Tween* TweenRunner::Get(std::uint64_t id) {
    auto it = tweens_.find(id);
    return it == tweens_.end() ? nullptr : &it->second;
}

void TweenRunner::SetEase(std::uint64_t id, Ease ease) {
    if (auto* t = Get(id)) t->ease = ease;
}

void TweenRunner::SetDelay(std::uint64_t id, double seconds) {
    if (auto* t = Get(id)) {
        t->delay = seconds;
        // Older items stay queued: a tween created at 5 with duration 1 has an end item at 6, and
        // a delay of 2 adds 7 and 8. At 6, Step finds it not started and returns.
        ExpectAt(*t, id);
    }
}

void TweenRunner::OnComplete(std::uint64_t id, std::function<void()> fn) {
    if (auto* t = Get(id)) t->onComplete = std::move(fn);
}

void TweenRunner::EraseNow(std::map<std::uint64_t, Tween>::iterator it) {
    if (Node* node = it->second.node.Get()) std::erase(node->tweens_, it->first);
    tweens_.erase(it);
}

void TweenRunner::Erase(std::map<std::uint64_t, Tween>::iterator it) {
    // Its apply function is running now and must not be destroyed under itself, so Step erases the
    // tween once apply returns.
    if (it->first == stepping_)
        steppingKilled_ = true;
    else
        EraseNow(it);
}

void TweenRunner::Kill(std::uint64_t id) {
    if (auto it = tweens_.find(id); it != tweens_.end()) Erase(it);
}

void TweenRunner::KillAll(const Node& node) {
    std::vector<std::uint64_t> ids;
    for (auto& [id, t] : tweens_)
        if (t.target == &node) ids.push_back(id);
    for (auto id : ids) Kill(id);
}

// Drops items of ended tweens from the front. An item left from before SetDelay still counts, so
// the time returned may come before anything happens.
double TweenRunner::NextEvent() {
    while (!events_.empty() && !tweens_.count(events_.top().second)) events_.pop();
    return events_.empty() ? std::numeric_limits<double>::infinity() : events_.top().first;
}

void TweenRunner::Tick(bool everyTween) {
    const double now = clock_.Time();
    // Tweens started by a callback in this pass wait for the next frame.
    const std::uint64_t end = nextId_;
    std::vector<std::uint64_t> ids;
    ids.swap(passIds_);  // kept to spare an allocation a frame; a nested pass makes its own
    ids.clear();
    if (everyTween) {
        for (auto& [id, t] : tweens_) ids.push_back(id);
    } else {
        ids.insert(ids.end(), unstepped_.begin(), unstepped_.end());
    }
    // Cleared before the steps, so tweens added by their callbacks stay listed for the next pass.
    unstepped_.clear();
    while (!events_.empty() && events_.top().first <= now + kSlack) {
        if (!everyTween) ids.push_back(events_.top().second);
        events_.pop();
    }
    if (!everyTween) {
        // A tween can be both new and due, or have its start and end due at once; it must be
        // stepped once, in creation order.
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    }
    for (std::uint64_t id : ids)
        if (id < end) Step(id, now, everyTween);
    passIds_.swap(ids);
}

void TweenRunner::CatchUp(const Node& target, std::uint64_t before, double now) {
    // In creation order, as a drawn frame's pass would have applied them.
    for (std::uint64_t id : target.tweens_) {
        if (id >= before) continue;
        const Tween* t = Get(id);
        if (!t || !t->apply || t->duration <= 0) continue;
        const double elapsed = now - t->Start();
        if (elapsed >= 0 && elapsed < t->duration)
            t->apply(ApplyEase(t->ease, static_cast<float>(elapsed / t->duration)));
    }
}

void TweenRunner::Step(std::uint64_t id, double now, bool everyTween) {
    auto it = tweens_.find(id);
    if (it == tweens_.end()) return;
    Tween& t = it->second;
    if (t.bound) {
        Node* node = t.node.Get();
        if (!node || node->IsDestroyed()) {
            EraseNow(it);
            return;
        }
    }
    const double elapsed = now - t.Start();
    if (elapsed < 0) return;  // its start is expected (ExpectAt)
    // Without the slack, ten frames of 0.1 sum to just under 1 and a tween of 1 second would miss
    // its end.
    const bool done = t.duration <= 0 || elapsed >= t.duration - kSlack;
    const float progress = done ? 1.0f : static_cast<float>(elapsed / t.duration);
    if (!t.apply) {
        // In a pass that skips tweens, the node may hold an old value. If an earlier tween moves x
        // evenly from 0 to 10 over 1 second and this one starts at 0.4, x is first set to 4, and
        // begin reads that.
        if (!everyTween && t.bound) CatchUp(*t.node.Get(), id, now);
        t.apply = t.begin();
    }
    stepping_ = id;
    steppingKilled_ = false;
    t.apply(ApplyEase(t.ease, progress));
    stepping_ = 0;
    if (!steppingKilled_ && !done) {
        if (!everyTween && now + kSlack >= t.End()) events_.emplace(t.End(), id);  // reached early; look again
        return;
    }
    // Moved out before EraseNow destroys the tween; the callback then runs with the entry gone and
    // may start new tweens.
    auto callback = steppingKilled_ ? std::function<void()>{} : std::move(t.onComplete);
    EraseNow(it);
    if (callback) callback();
}

// ---- handle ----

TweenHandle& TweenHandle::SetEase(Ease ease) {
    // A handle without a world, as Property returns for a node outside one, lets a chain of
    // setters do nothing.
    if (world_) world_->Tweens().SetEase(id_, ease);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(double seconds) {
    if (world_) world_->Tweens().SetDelay(id_, seconds);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (world_) world_->Tweens().OnComplete(id_, std::move(fn));
    return *this;
}

void TweenHandle::Kill() {
    if (world_) world_->Tweens().Kill(id_);
}

bool TweenHandle::IsActive() const { return world_ && world_->Tweens().IsActive(id_); }

// ---- tweens of node properties ----

namespace tween {

namespace {

// Every node tween reads its start value at the start and lerps towards the target.
template <class Read, class Write, class Value>
TweenHandle Property(Node& node, Value to, double duration, Read read, Write write) {
    World* world = node.GetWorld();
    if (!world) {
        Debug::LogError("Tween of node \"" + node.Name() + "\" not started: it is not in a world");
        return {};
    }
    Node* target = &node;
    // The closures hold a plain pointer; Step checks the weak reference first and drops the tween
    // if the node is gone.
    auto id = world->Tweens().Add(target, duration, [target, to, read, write]() {
        const Value from = read(*target);
        return std::function<void(float)>([target, from, to, write](float e) { write(*target, Lerp(from, to, e)); });
    });
    return {world, id};
}

// Alpha of the image, else the label, on the node; both follow the tween.
float ReadAlpha(const Node& node) {
    if (auto* image = node.GetComponent<Image>()) return image->color.a;
    if (auto* label = node.GetComponent<Label>()) return label->color.a;
    return 1;
}

void WriteAlpha(Node& node, float a) {
    if (auto* image = node.GetComponent<Image>()) image->color.a = a;
    if (auto* label = node.GetComponent<Label>()) label->color.a = a;
}

}  // namespace

TweenHandle MoveLocal(Node& node, Vec3 to, double duration) {
    return Property(
        node, to, duration, [](const Node& n) { return n.transform.localPosition; },
        [](Node& n, Vec3 v) { n.transform.localPosition = v; });
}

TweenHandle MoveLocalX(Node& node, float x, double duration) {
    return Property(
        node, x, duration, [](const Node& n) { return n.transform.localPosition.x; },
        [](Node& n, float v) { n.transform.localPosition.x = v; });
}

// Interpolates the angles as plain numbers, so going from 350 to 10 turns back through 180 instead
// of the short way over 360.
TweenHandle RotateLocal(Node& node, Vec3 eulerTo, double duration) {
    return Property(
        node, eulerTo, duration, [](const Node& n) { return n.transform.localEuler; },
        [](Node& n, Vec3 v) { n.transform.localEuler = v; });
}

TweenHandle ScaleTo(Node& node, Vec3 to, double duration) {
    return Property(
        node, to, duration, [](const Node& n) { return n.transform.localScale; },
        [](Node& n, Vec3 v) { n.transform.localScale = v; });
}

TweenHandle Fade(Node& node, float alphaTo, double duration) {
    return Property(node, alphaTo, duration, ReadAlpha, WriteAlpha);
}

TweenHandle AnchorMove(Node& node, Vec2 to, double duration) {
    return Property(
        node, to, duration, [](const Node& n) { return n.rect.anchoredPosition; },
        [](Node& n, Vec2 v) { n.rect.anchoredPosition = v; });
}

TweenHandle FillTo(Node& node, float fillTo, double duration) {
    return Property(
        node, fillTo, duration,
        [](const Node& n) {
            auto* image = n.GetComponent<Image>();
            // Without an image the tween still runs its time and completes, writing nothing.
            return image ? image->fillAmount : 0.0f;
        },
        [](Node& n, float v) {
            if (auto* image = n.GetComponent<Image>()) image->fillAmount = v;
        });
}

TweenHandle Value(World& world, float from, float to, double duration, std::function<void(float)> fn) {
    // Bound to no node, so only its end or Kill on the handle stops it; KillAll on a node does not
    // reach it.
    auto id = world.Tweens().Add(nullptr, duration, [from, to, fn = std::move(fn)]() {
        return std::function<void(float)>([from, to, fn](float e) { fn(Lerp(from, to, e)); });
    });
    return {&world, id};
}

void KillAll(Node& node) {
    if (World* world = node.GetWorld()) world->Tweens().KillAll(node);
}

}  // namespace tween

}  // namespace engine
