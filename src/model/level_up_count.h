#pragma once
// How many levels one tap of a level-up button buys: one, ten, or as many as the cash pays
// for, and what they cost together. Each level is still bought as if on its own.
#include <string>

#include "core/big_number.h"

class IdleItemData;

namespace level_up {

enum class Step { One, Ten, Most };

// The step every level-up button buys in; the player switches it, and it is remembered.
Step CurrentStep();
void SetStep(Step step);
// The label of a step: "x1", "x10", "max".
const char* StepName(Step step);

// The levels a tap in `step` buys now, never past the highest level: one or ten, or for
// `Most` as many as the cash pays for and at least one (so a short purchase says why).
int Levels(const IdleItemData& station, Step step);
// The sum of the single prices of the next `levels` levels.
BigNumber Cost(const IdleItemData& station, int levels);

// What a tap of the station's level-up button offers in the current step: the levels, their
// cost (the next level's price past the highest level, where it buys none) and what they add
// to the income a second, from the same computation as the income itself.
struct Offer {
    int levels = 0;
    BigNumber cost, adds;
};
Offer OfferNow(const IdleItemData& station);

// A floor's next milestone level and what it multiplies the output by; none (level 0) for
// the storage and the warehouse, or past the highest level.
struct Milestone {
    int level = 0;
    int multiplier = 1;
};
Milestone NextMilestone(const IdleItemData& station);

// As the buttons show them: "+1.2K/s", and "x2 at 25" (empty without a milestone ahead).
std::string AddsText(const Offer& offer);
std::string MilestoneText(const Milestone& milestone);

}  // namespace level_up
