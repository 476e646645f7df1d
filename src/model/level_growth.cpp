#include "model/level_growth.h"

namespace {

constexpr int kWarehouseId = 1001;
constexpr int kStorageId = 2001;
constexpr int kFirstFloorId = 3001;

struct FactorRow {
    float topCell;
    float firstFloor;
    float other;
};

// Indexed by LevelFigure, in its order.
constexpr FactorRow kFactors[] = {
    {1.2f, 1.33f, 1.16f},  // level-up price
    {1.3f, 1.15f, 1.15f},  // total extraction
    {1.33f, 1.1f, 1.1f},   // mining speed
    {1.33f, 1.1f, 1.1f},   // worker capacity
};

}  // namespace

float LevelGrowth::Factor(LevelFigure figure, int idle_item_id) {
    const FactorRow& row = kFactors[static_cast<int>(figure)];
    if (idle_item_id == kWarehouseId || idle_item_id == kStorageId) return row.topCell;
    if (idle_item_id == kFirstFloorId) return row.firstFloor;
    return row.other;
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
