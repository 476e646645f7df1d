#include "engine/random.h"

namespace engine {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

Random& Random::Cosmetic() {
    static Random cosmetic;
    return cosmetic;
}

void Random::Seed(std::uint64_t seed) { gen_.seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Our own mapping, not a std distribution: theirs differ between standard libraries, and a
    // recording must replay the same everywhere. Draws below the threshold are refused so every
    // value is equally likely.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const std::uint64_t threshold = (0 - span) % span;
    std::uint64_t draw = gen_();
    while (draw < threshold) draw = gen_();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes both ends reachable.
    constexpr std::uint64_t kSteps = (1u << 24) - 1;
    return static_cast<float>(static_cast<double>(gen_() >> 40) / kSteps);
}

Color Random::ColorHSV(float hueMin, float hueMax, float satMin, float satMax, float valMin, float valMax) {
    // Separate statements fix the order of the draws; as arguments of one call their order would
    // be unspecified and replays could differ between compilers.
    const float h = Range(hueMin, hueMax);
    const float s = Range(satMin, satMax);
    const float v = Range(valMin, valMax);
    return Color::FromHSV(h, s, v);
}

}  // namespace engine
