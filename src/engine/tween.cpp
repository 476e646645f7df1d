/*
 * Animates node properties, or a plain number handed to a function, from a start value to a target
 * over time. The functions at the end add a tween to the world's runner and return a handle that
 * forwards ease, delay, callback and kill calls by id. A world's pass calls Tick, and Step then
 * begins a tween, applies the eased value and ends it. Ids count up with the slots of a deque, so
 * an id finds its tween by subtraction. Starts and ends wait in time-ordered queues whose outdated
 * items are dropped when they surface, so a pass need not step every tween.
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

// Maps progress 0 to 1 onto an eased fraction; input outside that range is clamped first. Each
// curve returns 0 at 0 and 1 at 1, so a finished tween lands on its target.
float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - u * u;
        // The halves meet at 0.5: t = 0.25 gives 2 * 0.0625 = 0.125, and t = 0.75 gives 1 - 2 *
        // 0.0625 = 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
        // The result passes 1 before it settles: at t = 0.5 it is 1 - 0.338 + 0.425, about 1.088.
        // Code that uses an eased value must not assume it stays within 0 to 1.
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

// Alpha of the image, else the label, on the node; both follow the tween.
float ReadAlpha(const Node& node) {
    if (auto* image = node.GetComponent<Image>()) return image->color.a;
    if (auto* label = node.GetComponent<Label>()) return label->color.a;
    return 1;
}

// With both components present the label takes on the image's alpha at the first step, since the
// start value was read from the image.
void WriteAlpha(Node& node, float a) {
    if (auto* image = node.GetComponent<Image>()) image->color.a = a;
    if (auto* label = node.GetComponent<Label>()) label->color.a = a;
}

using Values = TweenRunner::Values;
// All properties share one three-float form; unused places are 0, and Begin, Apply and the As
// functions must agree on which places a property uses.
Values Of(Vec3 v) { return {{v.x, v.y, v.z}}; }
Values Of(Vec2 v) { return {{v.x, v.y, 0}}; }
Values Of(float v) { return {{v, 0, 0}}; }
Vec3 AsVec3(const Values& v) { return {v.v[0], v.v[1], v.v[2]}; }
Vec2 AsVec2(const Values& v) { return {v.v[0], v.v[1]}; }
}  // namespace

// The weak reference tells Step when the node is gone, since the raw target pointer cannot. The
// node also lists its tween ids in creation order, which CatchUp relies on and EraseNow keeps up
// to date.
std::uint64_t TweenRunner::Add(Node& node, Property property, Values to, double duration) {
    Tween t;
    t.bound = true;
    t.target = &node;
    t.node = Weak<Node>(&node);
    t.property = property;
    t.to = to;
    t.duration = duration;
    const std::uint64_t id = Add(std::move(t));
    node.tweens_.push_back(id);
    return id;
}

std::uint64_t TweenRunner::AddValue(float from, float to, double duration, std::function<void(float)> fn) {
    Tween t;
    t.property = Property::Value;
    t.from = Of(from);
    t.to = Of(to);
    t.duration = duration;
    t.value = std::move(fn);
    return Add(std::move(t));
}

std::uint64_t TweenRunner::Add(Tween t) {
    // The next id is the one after the last slot: with firstId_ 5 and three slots, ids 5 to 7 are
    // taken and this is 8. Popping a front slot raises firstId_ by one, so no id is given out
    // twice.
    const std::uint64_t id = firstId_ + tweens_.size();
    t.alive = true;
    t.created = clock_.Time();
    tweens_.push_back(std::move(t));
    ++alive_;
    unstepped_.push_back(id);  // its first step is due in the next frame; its end is queued there
    return id;
}

// Runs at the first step after any delay, not at creation, so the tween starts from wherever the
// node is by then.
void TweenRunner::Begin(Tween& t) {
    t.begun = true;
    if (t.property == Property::Value) return;  // a value tween has no node to read
    const Node& n = *t.target;
    switch (t.property) {
        case Property::LocalPosition: t.from = Of(n.transform.localPosition); break;
        case Property::LocalX: t.from = Of(n.transform.localPosition.x); break;
        case Property::LocalEuler: t.from = Of(n.transform.localEuler); break;
        case Property::LocalScale: t.from = Of(n.transform.localScale); break;
        case Property::Alpha: t.from = Of(ReadAlpha(n)); break;
        case Property::AnchoredPosition: t.from = Of(n.rect.anchoredPosition); break;
        case Property::Fill: {
            auto* image = n.GetComponent<Image>();
            t.from = Of(image ? image->fillAmount : 0.0f);
            break;
        }
        case Property::Value: break;
    }
}

void TweenRunner::Apply(const Tween& t, float e) {
    if (t.property == Property::Value) {
        t.value(Lerp(t.from.v[0], t.to.v[0], e));
        return;
    }
    // A node tween's node is alive here (Step checks it first).
    Node& n = *const_cast<Node*>(t.target);
    switch (t.property) {
        case Property::LocalPosition: n.transform.localPosition = Lerp(AsVec3(t.from), AsVec3(t.to), e); break;
        // Writes x alone, so another tween or game code can move y and z meanwhile.
        case Property::LocalX: n.transform.localPosition.x = Lerp(t.from.v[0], t.to.v[0], e); break;
        case Property::LocalEuler: n.transform.localEuler = Lerp(AsVec3(t.from), AsVec3(t.to), e); break;
        case Property::LocalScale: n.transform.localScale = Lerp(AsVec3(t.from), AsVec3(t.to), e); break;
        case Property::Alpha: WriteAlpha(n, Lerp(t.from.v[0], t.to.v[0], e)); break;
        case Property::AnchoredPosition: n.rect.anchoredPosition = Lerp(AsVec2(t.from), AsVec2(t.to), e); break;
        case Property::Fill:
            if (auto* image = n.GetComponent<Image>()) image->fillAmount = Lerp(t.from.v[0], t.to.v[0], e);
            break;
        case Property::Value: break;
    }
}

void TweenRunner::ExpectEnd(const Tween& t, std::uint64_t id) {
    (t.EndsQuietly() ? quietEnds_ : events_).emplace(t.End(), id);
}

const TweenRunner::Tween* TweenRunner::Get(std::uint64_t id) const {
    // The lower bound is tested first because the unsigned subtraction would wrap for an id whose
    // slot is already popped.
    if (id < firstId_ || id - firstId_ >= tweens_.size()) return nullptr;
    const Tween& t = tweens_[id - firstId_];
    return t.alive ? &t : nullptr;
}

TweenRunner::Tween* TweenRunner::Get(std::uint64_t id) {
    return const_cast<Tween*>(static_cast<const TweenRunner*>(this)->Get(id));
}

void TweenRunner::SetEase(std::uint64_t id, Ease ease) {
    if (auto* t = Get(id)) t->ease = ease;
}

void TweenRunner::SetDelay(std::uint64_t id, double seconds) {
    if (auto* t = Get(id)) {
        t->delay = seconds;
        // The first step of a delayed tween finds it too early and returns; this queued start is
        // what brings it back in a pass that does not step every tween.
        if (!t->begun && seconds > 0) events_.emplace(t->Start(), id);
        // The end has moved, so it is queued again. The item for the old end stays behind and at
        // worst causes an extra step.
        if (t->begun) ExpectEnd(*t, id);
    }
}

void TweenRunner::OnComplete(std::uint64_t id, std::function<void()> fn) {
    if (auto* t = Get(id)) {
        t->onComplete = std::move(fn);
        if (t->begun) events_.emplace(t->End(), id);  // its end was queued as a quiet one
    }
}

// Resetting the slot releases its callbacks but leaves the slot in place, because removing one
// from the middle would shift the ids behind it. With 5 and 6 dead and 7 alive, both front slots
// go and firstId_ becomes 7.
void TweenRunner::EraseNow(std::uint64_t id) {
    Tween* t = Get(id);
    if (!t) return;
    if (Node* node = t->node.Get()) std::erase(node->tweens_, id);
    *t = Tween{};
    --alive_;
    // The slots of erased tweens go once no older tween is alive.
    while (!tweens_.empty() && !tweens_.front().alive) {
        tweens_.pop_front();
        ++firstId_;
    }
}

// A tween killed by its own value function is only marked here; erasing it would destroy that
// function while it runs. Step erases it afterwards.
void TweenRunner::Erase(std::uint64_t id) {
    if (id == stepping_)
        steppingKilled_ = true;
    else
        EraseNow(id);
}

void TweenRunner::Kill(std::uint64_t id) {
    if (Get(id)) Erase(id);
}

void TweenRunner::KillAll(const Node& node) {
    // Ids are gathered first because a kill can pop front slots, which would shift the indexes of
    // this loop.
    std::vector<std::uint64_t> ids;
    for (std::size_t i = 0; i < tweens_.size(); ++i)
        if (tweens_[i].alive && tweens_[i].target == &node) ids.push_back(firstId_ + i);
    for (auto id : ids) Kill(id);
}

double TweenRunner::NextEvent() {
    while (!events_.empty()) {
        const Tween* t = Get(events_.top().second);
        if (t && !t->EndsQuietly()) return events_.top().first;
        // The tween now ends quietly, so its item moves to the other queue instead of being lost.
        if (t) quietEnds_.push(events_.top());
        events_.pop();
    }
    return std::numeric_limits<double>::infinity();
}

double TweenRunner::NextQuietEnd() {
    // One that took a callback since has its end among the other events too.
    while (!quietEnds_.empty()) {
        const Tween* t = Get(quietEnds_.top().second);
        if (t && t->EndsQuietly()) return quietEnds_.top().first;
        quietEnds_.pop();
    }
    return std::numeric_limits<double>::infinity();
}

void TweenRunner::EndQuietly(double now) {
    std::vector<std::uint64_t> ids;
    TakeDue(quietEnds_, now, &ids);
    std::sort(ids.begin(), ids.end());
    // A tween can be queued more than once, for example after SetDelay, but is stepped once per
    // call.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (std::uint64_t id : ids)
        if (const Tween* t = Get(id); t && t->EndsQuietly()) Step(id, now, false);
}

// Without an id list the due items are just discarded, as a pass over every tween steps their
// owners anyway.
void TweenRunner::TakeDue(EventQueue& queue, double now, std::vector<std::uint64_t>* ids) {
    while (!queue.empty() && queue.top().first <= now + kSlack) {
        if (ids) ids->push_back(queue.top().second);
        queue.pop();
    }
}

void TweenRunner::Tick(bool everyTween) {
    const double now = clock_.Time();
    // Tweens started by a callback in this pass wait for the next frame.
    const std::uint64_t end = firstId_ + tweens_.size();
    std::vector<std::uint64_t> ids;
    ids.swap(passIds_);  // kept to spare an allocation a frame; a nested pass makes its own
    ids.clear();
    if (everyTween) {
        for (std::size_t i = 0; i < tweens_.size(); ++i)
            if (tweens_[i].alive) ids.push_back(firstId_ + i);
    } else {
        ids.insert(ids.end(), unstepped_.begin(), unstepped_.end());
    }
    // Cleared before any step runs, so that tweens added by callbacks stay listed for the next
    // pass.
    unstepped_.clear();
    TakeDue(events_, now, everyTween ? nullptr : &ids);
    TakeDue(quietEnds_, now, everyTween ? nullptr : &ids);
    if (!everyTween) {
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    }
    for (std::uint64_t id : ids)
        if (id < end) Step(id, now, everyTween);
    passIds_.swap(ids);
}

// A partial pass leaves running tweens unapplied, so the node may hold old values. Before a new
// tween reads its start, the older ones are brought up to now: a linear x move from 0 to 10 over 1
// s makes it read 5 at 0.5 s.
void TweenRunner::CatchUp(const Node& target, std::uint64_t before, double now) {
    // In creation order, as a drawn frame's pass would have applied them.
    for (std::uint64_t id : target.tweens_) {
        if (id >= before) continue;
        const Tween* t = Get(id);
        if (!t || !t->begun || t->duration <= 0) continue;
        const double elapsed = now - t->Start();
        if (elapsed >= 0 && elapsed < t->duration)
            Apply(*t, ApplyEase(t->ease, static_cast<float>(elapsed / t->duration)));
    }
}

void TweenRunner::Step(std::uint64_t id, double now, bool everyTween) {
    Tween* found = Get(id);
    if (!found) return;
    // Stays in place while callbacks add tweens (a deque keeps its elements where they are).
    Tween& t = *found;
    if (t.bound) {
        Node* node = t.node.Get();
        // The tween of a destroyed node goes without its completion callback.
        if (!node || node->IsDestroyed()) {
            EraseNow(id);
            return;
        }
    }
    const double elapsed = now - t.Start();
    if (elapsed < 0) return;  // its start is queued (SetDelay)
    // The zero-duration test also guards the division below. With a duration of 0.3, an elapsed
    // 0.29999999 counts as done and progress is exactly 1.
    const bool done = t.duration <= 0 || elapsed >= t.duration - kSlack;
    const float progress = done ? 1.0f : static_cast<float>(elapsed / t.duration);
    const bool beginning = !t.begun;
    if (beginning) {
        if (!everyTween && t.bound) CatchUp(*t.target, id, now);
        Begin(t);
    }
    stepping_ = id;
    steppingKilled_ = false;
    Apply(t, ApplyEase(t.ease, progress));
    stepping_ = 0;
    // An end item can be taken within the slack while the elapsed time still falls just short. It
    // has to be queued again, or no later partial pass would find this tween.
    if (!steppingKilled_ && !done) {
        // Its end, once it has begun, goes where it is looked for: a quiet one calls for no frame.
        if (beginning || (!everyTween && now + kSlack >= t.End())) ExpectEnd(t, id);  // or reached early; again
        return;
    }
    // The callback is moved out before the erase resets the slot, and runs last, when the tween is
    // no longer active and t must not be used. A killed tween gets no callback.
    auto callback = steppingKilled_ ? std::function<void()>{} : std::move(t.onComplete);
    EraseNow(id);
    if (callback) callback();
}

// ---- handle ----

TweenHandle& TweenHandle::SetEase(Ease ease) {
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
template <class Value>
TweenHandle Property(Node& node, TweenRunner::Property property, Value to, double duration) {
    // The runner belongs to the world, so a detached node gets an error in the log and a default
    // handle instead of a tween.
    World* world = node.GetWorld();
    if (!world) {
        Debug::LogError("Tween of node \"" + node.Name() + "\" not started: it is not in a world");
        return {};
    }
    return {world, world->Tweens().Add(node, property, Of(to), duration)};
}

}  // namespace

TweenHandle MoveLocal(Node& node, Vec3 to, double duration) {
    return Property(node, TweenRunner::Property::LocalPosition, to, duration);
}

TweenHandle MoveLocalX(Node& node, float x, double duration) {
    return Property(node, TweenRunner::Property::LocalX, x, duration);
}

TweenHandle RotateLocal(Node& node, Vec3 eulerTo, double duration) {
    return Property(node, TweenRunner::Property::LocalEuler, eulerTo, duration);
}

TweenHandle ScaleTo(Node& node, Vec3 to, double duration) {
    return Property(node, TweenRunner::Property::LocalScale, to, duration);
}

TweenHandle Fade(Node& node, float alphaTo, double duration) {
    return Property(node, TweenRunner::Property::Alpha, alphaTo, duration);
}

TweenHandle AnchorMove(Node& node, Vec2 to, double duration) {
    return Property(node, TweenRunner::Property::AnchoredPosition, to, duration);
}

// On a node without an image this changes nothing, yet the tween still runs its time and
// completes.
TweenHandle FillTo(Node& node, float fillTo, double duration) {
    return Property(node, TweenRunner::Property::Fill, fillTo, duration);
}

// The function is first called at the tween's first step, not here, and must not be empty. No node
// is bound, so KillAll does not reach this tween; what the function refers to must outlive it, or
// the handle must kill it first.
TweenHandle Value(World& world, float from, float to, double duration, std::function<void(float)> fn) {
    return {&world, world.Tweens().AddValue(from, to, duration, std::move(fn))};
}

// Stops the tweens where they are, without completion callbacks; those of child nodes go on.
void KillAll(Node& node) {
    if (World* world = node.GetWorld()) world->Tweens().KillAll(node);
}

}  // namespace tween

}  // namespace engine
