/*
 * Works out the wait left from the reward's stored stamp and the tuned cooldown.
 */
#include "model/reward_cooldown.h"

#include <algorithm>

#include "core/time_stamper.h"
#include "core/tuning.h"
#include "engine/prefs.h"

namespace reward_cooldown {

int HundredfoldSecondsLeft() {
    if (!engine::Prefs::HasKey(HundredfoldKey)) return 0;
    const TimeStamper stamp(HundredfoldKey);
    const int cooldown = Tuning::Current().hundredfold.cooldownSeconds;
    if (stamp.CheckCooldownIsOver(cooldown)) return 0;
    // Kept at 1 or more, since 0 would tell callers the reward is offered.
    return std::clamp(cooldown - stamp.RemainingTime(), 1, cooldown);
}

}  // namespace reward_cooldown
