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

std::uint64_t TweenRunner::Add(Node* node, double duration, Begin begin) {
    const std::uint64_t id = nextId_++;
    Tween& t = tweens_[id];
    t.bound = node != nullptr;
    t.target = node;
    t.node = Weak<Node>(node);
    t.created = clock_.Time();
    t.duration = duration;
    t.begin = std::move(begin);
    return id;
}

TweenRunner::Tween* TweenRunner::Get(std::uint64_t id) {
    auto it = tweens_.find(id);
    return it == tweens_.end() ? nullptr : &it->second;
}

void TweenRunner::SetEase(std::uint64_t id, Ease ease) {
    if (auto* t = Get(id)) t->ease = ease;
}

void TweenRunner::SetDelay(std::uint64_t id, double seconds) {
    if (auto* t = Get(id)) t->delay = seconds;
}

void TweenRunner::OnComplete(std::uint64_t id, std::function<void()> fn) {
    if (auto* t = Get(id)) t->onComplete = std::move(fn);
}

void TweenRunner::Erase(std::map<std::uint64_t, Tween>::iterator it) {
    if (it->first == stepping_) {
        steppingKilled_ = true;
    } else {
        tweens_.erase(it);
        ++erasures_;
    }
}

void TweenRunner::Kill(std::uint64_t id) {
    if (auto it = tweens_.find(id); it != tweens_.end()) Erase(it);
}

void TweenRunner::KillAll(const Node& node) {
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        auto next = std::next(it);
        if (it->second.target == &node) Erase(it);
        it = next;
    }
}

void TweenRunner::Tick() {
    const double now = clock_.Time();
    // Tweens started by a callback in this pass wait for the next frame.
    const std::uint64_t end = nextId_;
    auto it = tweens_.begin();
    while (it != tweens_.end() && it->first < end) {
        const std::uint64_t id = it->first;
        Tween& t = it->second;
        if (t.bound) {
            Node* node = t.node.Get();
            if (!node || node->IsDestroyed()) {
                it = tweens_.erase(it);
                continue;
            }
        }
        const double elapsed = now - t.created - t.delay;
        if (elapsed < 0) {
            ++it;
            continue;
        }
        constexpr double kSlack = 1e-7;  // frame times summed in doubles
        const bool done = t.duration <= 0 || elapsed >= t.duration - kSlack;
        const float progress = done ? 1.0f : static_cast<float>(elapsed / t.duration);
        stepping_ = id;
        steppingKilled_ = false;
        const std::uint64_t erasures = erasures_;
        if (!t.apply) t.apply = t.begin();
        t.apply(ApplyEase(t.ease, progress));
        stepping_ = 0;
        // A callback that killed other tweens may have taken the next one with it.
        auto next = [&] { return erasures_ == erasures ? std::next(it) : tweens_.upper_bound(id); };
        if (!steppingKilled_ && !done) {
            it = next();
            continue;
        }
        auto callback = steppingKilled_ ? std::function<void()>{} : std::move(t.onComplete);
        const auto after = next();
        tweens_.erase(it);
        it = after;
        if (!callback) continue;
        const std::uint64_t before = erasures_;
        callback();
        if (erasures_ != before) it = tweens_.upper_bound(id);
    }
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
template <class Read, class Write, class Value>
TweenHandle Property(Node& node, Value to, double duration, Read read, Write write) {
    World* world = node.GetWorld();
    if (!world) {
        Debug::LogError("Tween of node \"" + node.Name() + "\" not started: it is not in a world");
        return {};
    }
    Node* target = &node;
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
            return image ? image->fillAmount : 0.0f;
        },
        [](Node& n, float v) {
            if (auto* image = n.GetComponent<Image>()) image->fillAmount = v;
        });
}

TweenHandle Value(World& world, float from, float to, double duration, std::function<void(float)> fn) {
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
