#pragma once
// The game's random sources: seed them and a scripted session replays exactly, with any
// standard library (the ranges are mapped here, the generator's output is fixed by the standard).
#include <cstdint>
#include <random>

#include "engine/math.h"

namespace engine {

class Random {
  public:
    // What the game's outcomes draw from: prizes, ad fill, names, the domain.
    static Random& Shared();
    // What only changes how the game looks or sounds draws from its own stream, so showing a
    // coin more or a cloud leg less never moves an outcome.
    static Random& Cosmetic();

    void Seed(std::uint64_t seed);
    int Range(int minInclusive, int maxExclusive);  // maxExclusive <= min gives min
    float Range(float minInclusive, float maxInclusive);
    float Value();  // 0..1 inclusive
    Color ColorHSV(float hueMin = 0, float hueMax = 1, float satMin = 0, float satMax = 1, float valMin = 0,
                   float valMax = 1);

  private:
    std::mt19937_64 gen_{5489u};
};

}  // namespace engine
