#pragma once
// User-interface components: label, image, button, clickable, slider and animator.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class Label final : public Cloneable<Label> {
  public:
    std::string text;
    float fontSize = 32;
    Color color{};
    TextAlign align = TextAlign::Center;
    bool bold = false;
};

enum class FillMethod { None, Horizontal, Vertical, Radial };

class Image final : public Cloneable<Image> {
  public:
    Color color{};
    std::string picture;   // a name the front end knows how to draw
    float fillAmount = 1;  // 0..1, used when fillMethod is not None
    FillMethod fillMethod = FillMethod::None;
    float cornerRadius = 0;      // reference pixels
    bool raycastTarget = false;  // blocks taps to what lies beneath (panels' backdrops)
};

// A button on a node with a rectangle. Click() is what a tap does: it runs the listeners
// only while the button is interactable and its node is shown. A button that repeats,
// held down, clicks again and again on the game clock: first after `delay`, then every
// `interval`, until it is let go or can no longer be clicked.
class Button final : public Cloneable<Button, Behaviour> {
  public:
    using Listener = std::function<void()>;
    void AddListener(Listener fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    Color tint{};  // multiplies the image colour
    bool Click();  // false when it could not be clicked

    struct Repeat {
        double delay = 0, interval = 0;  // seconds; no repeat while interval is 0
    };
    void SetRepeat(Repeat repeat) { repeat_ = repeat; }
    bool Repeats() const { return repeat_.interval > 0; }
    // The pointer went down on it; and it came up, slid off or began a drag. Release says
    // whether the hold clicked already, so that letting go is no tap of its own.
    void Press();
    bool Release();
    bool HoldClicked() const { return heldClicked_; }  // held now, and clicked by the hold

    // Listeners refer to their scene objects, so a cloned button starts without them.
    std::unique_ptr<Component> Clone() const override;

  private:
    std::vector<Listener> listeners_;
    bool interactable_ = true;
    Repeat repeat_;
    bool held_ = false, heldClicked_ = false;
};

// A tappable object in the playfield (a creature, the elevator, the cart figure).
class Clickable final : public Component {
  public:
    std::function<void()> onTap;
    bool Tap();  // false when hidden or without a handler
    std::unique_ptr<Component> Clone() const override;
};

// A value from 0 to 1 that a press or a slide along the node's width sets (the sound volume).
class Slider final : public Component {
  public:
    std::function<void(float)> onChange;  // with the new value, when the pointer changed it
    float Value() const { return value_; }
    void SetValue(float value);  // clamped to 0..1; tells nobody
    // The pointer at `fraction` of the width from the left edge; false when hidden.
    bool SlideTo(float fraction);
    std::unique_ptr<Component> Clone() const override;

  private:
    float value_ = 0;
};

// Animator state: triggers, bools and the state it is in. Without authored clips the
// state follows the last trigger ("Walk", "Idle", "Attack"), and the front end poses the
// model from it. The time in the state is read from the game clock, so it needs no frames.
class Animator final : public Cloneable<Animator> {
  public:
    void SetTrigger(const std::string& trigger);
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    const std::string& CurrentState() const { return state_; }
    void Play(const std::string& state);
    double StateTime() const { return Now() - entered_; }
    void Awake() override { entered_ = Now(); }
    // The last few triggers, newest last, so tests and the front end can see what fired.
    const std::deque<std::string>& RecentTriggers() const { return recent_; }

  private:
    std::map<std::string, bool> bools_;
    double Now() const;  // game time of its world, 0 outside one
    std::string state_ = "Idle";
    double entered_ = 0;
    std::deque<std::string> recent_;  // at most 16
};

}  // namespace engine
