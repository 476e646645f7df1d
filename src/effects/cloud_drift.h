#pragma once
// Drifts a cloud from edge to edge, each leg lasting a whole number of seconds from
// `shortest` to `longest`. Only a look: it moves in drawn frames, from the game time, so a
// headless wait costs it nothing and its drawn last frame finds the cloud where it would be.
#include "engine/component.h"

class CloudDrift final : public engine::Cloneable<CloudDrift> {
  public:
    float edge = 601;  // the x of either edge, from the middle
    int shortest = 50, longest = 59;

    // The first leg leaves from where the cloud stands now.
    void Begin(bool leftwards);
    void Update(float dt) override;
    bool DrawingOnly() const override { return true; }

  private:
    float Target() const { return leftwards_ ? -edge : edge; }
    void DrawLeg(double from);

    bool leftwards_ = false;
    float fromX_ = 0;
    double legStart_ = 0, legEnd_ = 0;
};
