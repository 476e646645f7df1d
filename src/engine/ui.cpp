/*
 * Runs the pointer-driven behaviour of buttons, clickables and sliders, and keeps an animator's
 * state and entry time. Input reaches handlers only while the component is active and enabled, and
 * handlers are copied before they run, so they may replace themselves. Clones drop their handlers.
 */
#include "engine/ui.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/world.h"

namespace engine {

bool Button::Click() {
    if (!interactable_ || !IsActiveAndEnabled()) return false;
    // A listener may change the listeners (a panel closing rebinds its buttons).
    auto listeners = listeners_;
    for (auto& fn : listeners) fn();
    return true;
}

namespace {
constexpr const char* kHold = "Hold";
}  // namespace

// Releasing first cancels a hold still running, so a second press restarts the delay instead of
// adding another repeat.
void Button::Press() {
    Release();
    if (!Repeats() || !interactable_ || !IsActiveAndEnabled() || !GetWorld()) return;
    held_ = true;
    InvokeRepeating(
        [this] {
            if (Click())
                heldClicked_ = true;
            else
                CancelInvoke(kHold);
        },
        repeat_.delay, repeat_.interval, kHold);
}

// The result is read before the flags are reset, so a second call returns false.
bool Button::Release() {
    const bool clicked = heldClicked_;
    if (held_) CancelInvoke(kHold);
    held_ = heldClicked_ = false;
    return clicked;
}

std::unique_ptr<Component> Button::Clone() const {
    auto copy = std::make_unique<Button>(*this);
    copy->listeners_.clear();
    // The hold belongs to the original, whose invoke captured its own `this`.
    copy->held_ = copy->heldClicked_ = false;
    return copy;
}

bool Clickable::Tap() {
    if (!onTap || !IsActiveAndEnabled()) return false;
    auto handler = onTap;
    handler();
    return true;
}

std::unique_ptr<Component> Clickable::Clone() const {
    auto copy = std::make_unique<Clickable>(*this);
    copy->onTap = nullptr;
    return copy;
}

void Slider::SetValue(float value) { value_ = std::clamp(value, 0.0f, 1.0f); }

bool Slider::SlideTo(float fraction) {
    if (!IsActiveAndEnabled()) return false;
    const float before = value_;
    SetValue(fraction);
    // Compared after clamping: at 1, a slide to 1.3 stays 1 and calls nothing, yet still returns
    // true.
    if (value_ != before && onChange) {
        auto handler = onChange;
        handler(value_);
    }
    return true;
}

std::unique_ptr<Component> Slider::Clone() const {
    auto copy = std::make_unique<Slider>(*this);
    copy->onChange = nullptr;
    return copy;
}

void Animator::SetTrigger(const std::string& trigger) {
    recent_.push_back(trigger);
    if (recent_.size() > 16) recent_.pop_front();
    Play(trigger);
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

// Playing the current state again restarts its time from zero.
void Animator::Play(const std::string& state) {
    state_ = state;
    entered_ = Now();
}

double Animator::Now() const {
    const World* world = GetWorld();
    return world ? world->Clock().Time() : 0;
}

}  // namespace engine
