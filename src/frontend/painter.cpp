/*
 * Turns shapes given in a node's unit coordinates into fills and polygons on the canvas. The
 * constructor works out the node's pixel width, height and turn once; At then maps unit points to
 * pixels, while boxes and ovals are sized from the stored width and height and turned by the
 * stored angle. Colours are multiplied by the tint on the way out, except the black of a shadow
 * box, which takes only the tint's alpha.
 */
#include "frontend/painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace frontend {

Painter::Painter(Canvas& canvas, const Placement& placement, engine::Color tint, double time)
    : canvas_(canvas),
      placement_(placement),
      tint_(tint),
      time_(time),
      width_(std::fabs(placement.rect.Width()) * placement.toPixels.ScaleX()),
      height_(std::fabs(placement.rect.Height()) * placement.toPixels.ScaleY()),
      angle_(placement.toPixels.AngleDegrees()) {
    // A mirrored node's x axis points left; the shapes are symmetric, so only the turn
    // of the unmirrored axis matters.
    if (placement.toPixels.Determinant() > 0) angle_ += 180;
    // The remainder folds whole turns away, so a sum such as 180 + 180 = 360 ends as exactly 0, as
    // does an angle within 0.01 degrees of it.
    if (std::fabs(std::remainder(angle_, 360.0f)) < 0.01f) angle_ = 0;
}

Painter Painter::Untinted() const {
    Painter copy = *this;
    copy.tint_ = {1, 1, 1, tint_.a};
    return copy;
}

engine::Color Painter::Tinted(engine::Color c) const { return Multiply(c, tint_); }

Point Painter::At(float u, float v) const {
    const LocalRect& r = placement_.rect;
    return placement_.toPixels.Apply({r.x0 + u * r.Width(), r.y0 + v * r.Height()});
}

void Painter::BoxPx(float u0, float v0, float u1, float v1, engine::Color c, float radiusPx) const {
    const float w = std::fabs(u1 - u0) * width_, h = std::fabs(v1 - v0) * height_;
    canvas_.Fill(Mask::RoundRect, At((u0 + u1) / 2, (v0 + v1) / 2), w, h, angle_, radiusPx, Tinted(c));
}

void Painter::Box(float u0, float v0, float u1, float v1, engine::Color c, float round) const {
    const float w = std::fabs(u1 - u0) * width_, h = std::fabs(v1 - v0) * height_;
    // The radius follows the shorter side: round 0.5 on a box of 200 x 80 pixels gives 40, a full
    // half-circle at each end.
    BoxPx(u0, v0, u1, v1, c, round * std::min(w, h));
}

void Painter::Oval(float cu, float cv, float ru, float rv, engine::Color c) const { OvalTurned(cu, cv, ru, rv, 0, c); }

void Painter::OvalTurned(float cu, float cv, float ru, float rv, float degrees, engine::Color c) const {
    canvas_.Fill(Mask::Ellipse, At(cu, cv), 2 * ru * width_, 2 * rv * height_, angle_ + degrees, 0, Tinted(c));
}

void Painter::Poly(std::initializer_list<Point> uv, engine::Color c) const {
    std::vector<Point> points;
    points.reserve(uv.size());
    for (const Point& p : uv) points.push_back(At(p.x, p.y));
    canvas_.Polygon(points, Tinted(c));
}

void Painter::Stroke(Point a, Point b, float widthPx, engine::Color c) const {
    const Point pa = At(a.x, a.y), pb = At(b.x, b.y);
    // The round caps reach widthPx / 2 past each point, hence one extra width in the length. Two
    // equal points therefore still give a dot.
    const float len = std::hypot(pb.x - pa.x, pb.y - pa.y) + widthPx;
    const float angle = std::atan2(pb.y - pa.y, pb.x - pa.x) * 57.29578f;
    canvas_.Fill(Mask::RoundRect, {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2}, len, widthPx, angle, widthPx / 2, Tinted(c));
}

void Painter::ShadowBox(float u0, float v0, float u1, float v1, float round, float strength) const {
    const float w = std::fabs(u1 - u0) * width_, h = std::fabs(v1 - v0) * height_;
    const float r = round * std::min(w, h);
    const float drop = std::max(2.0f, std::min(w, h) * 0.05f);
    Point c = At((u0 + u1) / 2, (v0 + v1) / 2);
    // Pixel y grows downward, so adding lowers the shadow. The larger, softer box is drawn first
    // and the true-sized one over it.
    c.y += drop;
    const engine::Color black{0, 0, 0, strength * tint_.a};
    canvas_.Fill(Mask::RoundRect, c, w + drop, h + drop, angle_, r + drop / 2, WithAlpha(black, 0.5f));
    canvas_.Fill(Mask::RoundRect, c, w, h, angle_, r, black);
}

}  // namespace frontend
