#pragma once
// Mouse and touch to game input: a tap on the topmost button or clickable under the
// pointer (a panel's backdrop stops it), drags and the wheel scroll the list or area beneath;
// a press on a slider sets it and a drag from there slides it, scrolling nothing; a press
// held on a button that repeats clicks it again and again until it is let go or dragged.
// It knows nothing of windows: the caller hands it output pixels and the scene's hit areas.
#include <functional>
#include <vector>

#include "engine/lifetime.h"
#include "frontend/scene_map.h"

namespace engine {
class Button;
}

namespace frontend {

class PointerRouter {
  public:
    // How the game gets what the pointer did: the window posts it to the next frame,
    // the automation runs it at once.
    using Deliver = std::function<void(std::function<void()>)>;
    explicit PointerRouter(Deliver deliver) : deliver_(std::move(deliver)) {}

    // pixelsPerUnit: output pixels per reference pixel, for the drag threshold and scrolling.
    void Down(Point pixel, const std::vector<HitArea>& areas, float pixelsPerUnit);
    // How far it scrolled the list under the press, in reference pixels (0: it did not).
    float Move(Point pixel);
    // Whether the release tapped something.
    bool Up(Point pixel, const std::vector<HitArea>& areas);
    // Whether a list or area lay under the point to scroll.
    bool Wheel(float notches, Point pixel, const std::vector<HitArea>& areas);

    // The button held down, for its pressed look; null while dragging.
    const engine::Node* Pressed() const;
    bool Held() const { return held_; }
    // The press holds a button that has clicked again while held: its length matters, not
    // only its end.
    bool HoldClicked() const;
    // Held and moved past the threshold: the press scrolls and will tap nothing.
    bool Dragging() const { return held_ && dragging_; }

    // What a tap at the pixel reaches: the topmost button or clickable, or the backdrop
    // that stops it; null when nothing is there.
    static const HitArea* TopAt(Point pixel, const std::vector<HitArea>& areas);

    static constexpr float kDragThreshold = 14;  // reference pixels
    static constexpr float kWheelStep = 120;     // reference pixels a notch

  private:
    struct Found {
        const HitArea* target = nullptr;  // a button or clickable
        const HitArea* scroll = nullptr;
    };
    static Found Find(Point pixel, const std::vector<HitArea>& areas);
    static engine::Button* PressedButton(const engine::Weak<engine::Node>& node);
    void LetGo();  // the pressed button's hold ends without a tap
    void ScrollBy(const engine::Weak<engine::Node>& list, float delta);
    void Slide(Point pixel);  // the held slider to the pointer's place along it

    Deliver deliver_;
    bool held_ = false, dragging_ = false;
    Point down_{}, last_{};
    float pixelsPerUnit_ = 1;
    HitArea::Kind kind_ = HitArea::Kind::Button;
    engine::Weak<engine::Node> target_, scroll_;
    Affine sliderToLocal_;  // the held slider's, from its press on
    LocalRect sliderRect_;
};

}  // namespace frontend
