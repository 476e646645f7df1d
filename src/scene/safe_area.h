#pragma once
// Keeping the user interface clear of a notch or rounded corners: each panel and the
// resource bar carry a NotchFix, which fits its node to the screen's safe area; the
// playfield's bands between the bars follow the bars.
#include "engine/component.h"
#include "engine/math.h"
#include "platform/screen.h"

namespace engine {
class Node;
}

namespace playfield {

// A panel that fills its parent fills the safe area instead.
void KeepInSafeArea(engine::Node& panel);

enum class SafeAreaEdge { Top, Bottom };

// The bar, built as a band at an edge of a parent `parentHeight` tall, becomes a node that
// fills the safe area, with its picture and parts hung from that edge of the area where the
// band was: a notch or a rounded corner pushes the whole bar in by its height.
void HangFromSafeAreaEdge(engine::Node& bar, float parentHeight, SafeAreaEdge edge);

// A band of a parent `parentHeight` tall, placed for the whole screen: its upper edge moves
// with the safe area's `upper` edge, its lower edge with the `lower` one, so the band
// keeps its place beside the bars that hang from those edges.
void FollowSafeAreaEdges(engine::Node& band, float parentHeight, SafeAreaEdge upper, SafeAreaEdge lower);

class SafeAreaBand final : public engine::Cloneable<SafeAreaBand> {
  public:
    SafeAreaBand(SafeAreaEdge upper, SafeAreaEdge lower, float parentHeight)
        : upper_(upper), lower_(lower), parentHeight_(parentHeight) {}

    void Awake() override;
    void Update(float) override { Fit(); }
    bool HasFrameWork() const override { return platform::Screen::SafeArea() != fitted_; }  // a rotation

  private:
    void Fit();
    SafeAreaEdge upper_, lower_;
    float parentHeight_;
    engine::Vec2 position_{};  // the band's place and height on the whole screen
    float height_ = 0;
    platform::ScreenRect fitted_{};
};

}  // namespace playfield
