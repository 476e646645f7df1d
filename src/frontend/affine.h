#pragma once
// 2D affine maps: a node's local layout space (reference pixels, y up) to output pixels.
#include <cmath>

namespace frontend {

struct Point {
    float x = 0, y = 0;
};

// [a c tx; b d ty]: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point Apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    bool Invertible() const { return std::fabs(Determinant()) > 1e-9f; }
    Affine Inverse() const {
        const float det = Determinant();
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    float ScaleX() const { return std::hypot(a, b); }
    float ScaleY() const { return std::hypot(c, d); }
    // Clockwise degrees on screen of the local x axis (output y grows downwards).
    float AngleDegrees() const { return std::atan2(b, a) * 57.29578f; }

    static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Anticlockwise in a y-up space.
    static Affine Rotate(float degrees) {
        const float r = degrees * 0.01745329f, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
};

}  // namespace frontend
