/*
 * Builds colours from bytes or hue, saturation and value, and blends numbers and vectors linearly.
 * The vector blends go through the float one component by component, so t is unclamped in each of
 * them and values outside 0..1 extrapolate.
 */
#include "engine/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Color::FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Color Color::FromHSV(float h, float s, float v, float a) {
    h = h - std::floor(h);  // hue wraps around the colour circle
    s = std::clamp(s, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    const float sector = h * 6.0f;
    // The remainder covers an h that rounds up to 1: sector 6 becomes 0, red again. With h 0.25
    // and s and v 1, sector is 1.5, i is 1 and f is 0.5, giving (0.5, 1, 0).
    const int i = static_cast<int>(sector) % 6;
    const float f = sector - std::floor(sector);
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return {v, t, p, a};
        case 1: return {q, v, p, a};
        case 2: return {p, v, t, a};
        case 3: return {p, q, v, a};
        case 4: return {t, p, v, a};
        default: return {v, p, q, a};
    }
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }

}  // namespace engine
