#pragma once
// How a station's four figures grow with its level: a growth factor per figure and
// station, compounded into a whole percentage of the base row, and a floor's milestone
// levels, each of which multiplies its output.
#include "core/big_number.h"

struct Tuning;

enum class LevelFigure { LevelUpPrice, TotalExtraction, MiningSpeed, WorkerCapacity };

class LevelGrowth {
  public:
    // A station's base row (its level 1) and what kind of station it is.
    struct Base {
        int idleItemId = 0;
        bool floor = false;
        BigNumber levelUpPrice, totalExtraction, miningSpeed, workerCapacity;
    };

    // The factor of one figure for the catalogue station `idle_item_id`, in the table the
    // game plays with. The total extraction grows as the mining speed does: it is what the
    // floor delivers, and nothing else may drift from it.
    static float Factor(LevelFigure figure, int idle_item_id);
    static float Factor(const Tuning& tuning, LevelFigure figure, int idle_item_id);

    // 100 times factor^(levelId - 1) as a whole number: compounded one float product per
    // level and cut while it fits 32 bits (the rounding the balance was tuned on), then grown
    // on by the factor in logarithms to fifteen significant digits, so every level adds its
    // share. Levels of 1 and below give 100.
    static BigNumber Percentage(float factor, int levelId);

    // The milestone levels a floor has passed at `levelId`; each multiplies its output.
    static int MilestonesAt(const Tuning& tuning, int levelId);

    // One figure at `levelId`: the base times its percentage over 100; a floor's mining speed
    // and total extraction times the milestones' multiplier, and its capacity the base row's
    // mining seconds at that level's speed, so a load is always a whole number of digs.
    static BigNumber ValueAt(const Tuning& tuning, const Base& base, LevelFigure figure, int levelId);
};
