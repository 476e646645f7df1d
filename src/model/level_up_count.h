#pragma once
// How many levels one tap of a level-up button buys: one, ten, or as many as the cash pays
// for, and what they cost together. Each level is still bought as if on its own.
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

}  // namespace level_up
