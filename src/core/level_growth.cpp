#include "core/level_growth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/clicker_calculation.h"
#include "core/tuning.h"

float LevelGrowth::Factor(LevelFigure figure, int idle_item_id) {
    return Factor(Tuning::Current(), figure, idle_item_id);
}

float LevelGrowth::Factor(const Tuning& tuning, LevelFigure figure, int idle_item_id) {
    const Tuning::Growth& growth = tuning.GrowthOf(idle_item_id);
    switch (figure) {
        case LevelFigure::LevelUpPrice: return growth.levelUpPrice;
        case LevelFigure::TotalExtraction:
        case LevelFigure::MiningSpeed: return growth.miningSpeed;
        case LevelFigure::WorkerCapacity: return growth.workerCapacity;
    }
    return growth.levelUpPrice;
}

BigNumber LevelGrowth::Percentage(float factor, int levelId) {
    if (levelId <= 1) return {"100", "0"};
    constexpr float kPastInt32 = 2147483648.0f;  // 2^31, exactly representable
    float m = 1.0f;
    const long long products = static_cast<long long>(levelId) - 1;
    long long done = 0;
    // A plain loop rather than pow: the rounding of each single-precision product is
    // what the shipped balance was tuned on.
    for (; done < products; ++done) {
        const float next = factor * m;
        if (!(next * 100.0f < kPastInt32)) break;
        m = next;
    }
    if (done == products) return {std::to_string(static_cast<std::int32_t>(m * 100.0f)), "0"};
    const double log10 =
        std::log10(static_cast<double>(m) * 100.0) + static_cast<double>(products - done) * std::log10(factor);
    constexpr double kDigits = 15;
    constexpr double kMostExponent = 1e9;  // far past any level a player reaches
    const double exponent = std::clamp(std::floor(log10) + 1 - kDigits, 0.0, kMostExponent);
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.0f", std::floor(std::pow(10.0, std::min(log10 - exponent, kDigits))));
    return {digits, std::to_string(static_cast<long long>(exponent))};
}

int LevelGrowth::MilestonesAt(const Tuning& tuning, int levelId) {
    const int every = tuning.levelMilestones.every;
    return every > 0 && levelId > 0 ? levelId / every : 0;
}

BigNumber LevelGrowth::ValueAt(const Tuning& tuning, const Base& base, LevelFigure figure, int levelId) {
    using CC = ClickerCalculation;
    const auto grown = [&](const BigNumber& from, LevelFigure by) {
        const BigNumber scaled = CC::multiplication(from, Percentage(Factor(tuning, by, base.idleItemId), levelId));
        return CC::division(scaled, static_cast<std::int64_t>(100));
    };
    const auto withMilestones = [&](BigNumber value) {
        if (!base.floor) return value;
        const int milestones = MilestonesAt(tuning, levelId);
        const BigNumber multiplier = CC::getNewVector(std::to_string(tuning.levelMilestones.outputMultiplier));
        for (int i = 0; i < milestones; ++i) value = CC::multiplication(value, multiplier);
        return value;
    };
    switch (figure) {
        case LevelFigure::LevelUpPrice: return grown(base.levelUpPrice, figure);
        case LevelFigure::TotalExtraction: return withMilestones(grown(base.totalExtraction, figure));
        case LevelFigure::MiningSpeed: return withMilestones(grown(base.miningSpeed, figure));
        case LevelFigure::WorkerCapacity: break;
    }
    if (!base.floor || CC::isNumberZero(base.miningSpeed)) return grown(base.workerCapacity, figure);
    const BigNumber speed = ValueAt(tuning, base, LevelFigure::MiningSpeed, levelId);
    const BigNumber digs = CC::division(base.workerCapacity, base.miningSpeed);
    const BigNumber whole = CC::multiplication(base.miningSpeed, digs);
    // A base row that is no whole number of digs keeps its share over them, so the check
    // of the catalogue can name it.
    const BigNumber left = CC::subtraction(base.workerCapacity, whole);
    BigNumber capacity = CC::multiplication(speed, digs);
    if (!CC::isNumberZero(left))
        capacity = CC::addition(capacity, CC::division(CC::multiplication(speed, left), base.miningSpeed));
    return capacity;
}
