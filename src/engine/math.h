#pragma once
// Small value types shared by the node tree, tweens and the front end.
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

// Linear colour with channels in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);
    static Color FromHSV(float h, float s, float v, float a = 1);  // h, s, v in 0..1
    friend bool operator==(const Color&, const Color&) = default;
};

float Lerp(float a, float b, float t);
Vec2 Lerp(Vec2 a, Vec2 b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);

}  // namespace engine
