/*
 * Works out what a tap on a level-up button offers, without buying anything. The remembered step
 * goes into Levels(), which turns it into a count limited by the highest level and, for Most, by
 * the cash; OfferNow() then prices that count and asks the income computation what it adds.
 * Milestones are worked out separately, and two helpers turn both results into button text.
 */
#include "model/level_up_count.h"

#include <algorithm>

#include "core/clicker_calculation.h"
#include "core/enums.h"
#include "core/number_notation.h"
#include "core/tuning.h"
#include "engine/prefs.h"
#include "model/idle_item_data.h"
#include "model/idle_resources.h"
#include "model/income.h"
#include "store/idle_item.h"
#include "store/idle_my_item.h"

namespace level_up {

namespace {
constexpr const char* kStepKey = "levelUpStep";
constexpr int kTen = 10;
}  // namespace

// The stored numbers must match those SetStep writes; a missing or unknown value reads as One.
Step CurrentStep() {
    const int stored = engine::Prefs::GetInt(kStepKey, 0);
    return stored == 1 ? Step::Ten : stored == 2 ? Step::Most : Step::One;
}

void SetStep(Step step) { engine::Prefs::SetInt(kStepKey, step == Step::Ten ? 1 : step == Step::Most ? 2 : 0); }

const char* StepName(Step step) {
    switch (step) {
        case Step::One: return "x1";
        case Step::Ten: return "x10";
        case Step::Most: return "max";
    }
    return "x1";
}

int Levels(const IdleItemData& station, Step step) {
    const int level = station.myItem->item_my_level;
    // Clamped so that a station already above the highest level has none left instead of a
    // negative count.
    const int left = std::max(0, Tuning::Current().highestLevel - level);
    if (left == 0) return 0;
    if (step == Step::One) return 1;
    if (step == Step::Ten) return std::min(kTen, left);
    const BigNumber cash =
        IdleResources::getInstance().amountOfIdleResource(static_cast<int>(ResourceIndex::cashIndex));
    BigNumber spent = ZeroAmount();
    int levels = 0;
    // Adds single prices until the next would exceed the cash. With 100 cash and prices 30, 40 and
    // 50 the sums are 30, 70 and 120, so two levels fit; a sum equal to the cash still fits.
    while (levels < left) {
        const BigNumber next = ClickerCalculation::addition(spent, station.GetLevelUpPriceForLevel(level + levels));
        if (ClickerCalculation::isSmaller(cash, next)) break;
        spent = next;
        ++levels;
    }
    return std::max(1, levels);
}

BigNumber Cost(const IdleItemData& station, int levels) { return station.GetLevelUpPrice(levels); }

Offer OfferNow(const IdleItemData& station) {
    Offer offer;
    offer.levels = Levels(station, CurrentStep());
    offer.cost = offer.levels > 0 ? Cost(station, offer.levels) : station.GetLevelUpPrice(1);
    offer.adds = income::AddedByLevels(station, offer.levels);
    return offer;
}

Milestone NextMilestone(const IdleItemData& station) {
    const Tuning& tuning = Tuning::Current();
    if (station.itemInfo->item_type != static_cast<int>(type::typeCell) || tuning.levelMilestones.every <= 0) return {};
    const int level = std::max(0, station.myItem->item_my_level);
    // The first multiple of the interval not yet counted: with one every 25 levels and one already
    // passed, (1 + 1) x 25 = 50.
    const int next = (LevelGrowth::MilestonesAt(tuning, level) + 1) * tuning.levelMilestones.every;
    if (next > tuning.highestLevel) return {};
    return {next, tuning.levelMilestones.outputMultiplier};
}

std::string AddsText(const Offer& offer) { return std::string("+").append(ShowAmount(offer.adds)).append("/s"); }

std::string MilestoneText(const Milestone& milestone) {
    if (milestone.level <= 0) return {};
    return std::string("x")
        .append(std::to_string(milestone.multiplier))
        .append(" at ")
        .append(std::to_string(milestone.level));
}

}  // namespace level_up
