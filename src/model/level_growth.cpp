#include "model/level_growth.h"

#include "core/tuning.h"

float LevelGrowth::Factor(LevelFigure figure, int idle_item_id) {
    const Tuning::Growth& growth = Tuning::Current().GrowthOf(idle_item_id);
    switch (figure) {
        case LevelFigure::LevelUpPrice: return growth.levelUpPrice;
        case LevelFigure::TotalExtraction: return growth.totalExtraction;
        case LevelFigure::MiningSpeed: return growth.miningSpeed;
        case LevelFigure::WorkerCapacity: return growth.workerCapacity;
    }
    return growth.levelUpPrice;
}

std::int32_t LevelGrowth::Percentage(float factor, int levelId) {
    if (levelId <= 1) return 100;
    constexpr float kPastInt32 = 2147483648.0f;  // 2^31, exactly representable
    float m = 1.0f;
    // A plain loop rather than pow: the rounding of each single-precision product is
    // what the shipped balance was tuned on.
    for (int i = 0, n = levelId - 1; i < n; ++i) {
        m = factor * m;
        // With a factor of at least 1 the product never falls again, so once past the
        // int32 range (or infinite) the answer is the ceiling, whatever the level left.
        if (factor >= 1.0f && !(m * 100.0f < kPastInt32)) return kPercentageCeiling;
    }
    const float p = m * 100.0f;
    if (!(p < kPastInt32)) return kPercentageCeiling;
    return static_cast<std::int32_t>(p);
}
