#pragma once
// Drawing inside one node's rectangle in unit coordinates: u runs 0..1 left to right,
// v 0..1 bottom to top, whatever the node's size, turn or mirroring. The procedural art is
// written against this, so it follows its node's layout and tweens.
#include <initializer_list>

#include "engine/math.h"
#include "frontend/canvas.h"
#include "frontend/layout.h"

namespace frontend {

class Painter {
  public:
    Painter(Canvas& canvas, const Placement& placement, engine::Color tint, double time);

    Point At(float u, float v) const;
    float PixelWidth() const { return width_; }
    float PixelHeight() const { return height_; }
    double Time() const { return time_; }
    Canvas& Target() const { return canvas_; }
    const Placement& PlacementOf() const { return placement_; }
    // The same painter keeping only the tint's alpha: for highlights and shadows that must
    // not take the tint's colour.
    Painter Untinted() const;

    // round: corner radius as a fraction of the box's shorter side (0.5 is a pill).
    void Box(float u0, float v0, float u1, float v1, engine::Color c, float round = 0) const;
    // Corner radius in output pixels.
    void BoxPx(float u0, float v0, float u1, float v1, engine::Color c, float radiusPx) const;
    void Oval(float cu, float cv, float ru, float rv, engine::Color c) const;
    // An ellipse turned by extra degrees (clockwise) about its centre.
    void OvalTurned(float cu, float cv, float ru, float rv, float degrees, engine::Color c) const;
    void Poly(std::initializer_list<Point> uv, engine::Color c) const;
    // A round-ended stroke between two unit points, widthPx wide.
    void Stroke(Point a, Point b, float widthPx, engine::Color c) const;
    // The same box in translucent black, nudged down: a soft drop shadow.
    void ShadowBox(float u0, float v0, float u1, float v1, float round, float strength = 0.22f) const;

  private:
    engine::Color Tinted(engine::Color c) const;

    Canvas& canvas_;
    Placement placement_;
    engine::Color tint_;
    double time_;
    float width_, height_, angle_;
};

}  // namespace frontend
