#pragma once
// How a station's four figures grow with its level: a growth factor per figure and
// station, compounded in single precision into a whole percentage of the base row.
#include <cstdint>

enum class LevelFigure { LevelUpPrice, TotalExtraction, MiningSpeed, WorkerCapacity };

class LevelGrowth {
  public:
    static constexpr std::int32_t kPercentageCeiling = 2147483647;

    // The factor of one figure for the catalogue station `idle_item_id`.
    static float Factor(LevelFigure figure, int idle_item_id);

    // 100 times factor^(levelId - 1), compounded one float product per level and cut to
    // a whole number; levels of 1 and below give 100, and a result past the int32 range
    // stays at the ceiling.
    static std::int32_t Percentage(float factor, int levelId);
};
