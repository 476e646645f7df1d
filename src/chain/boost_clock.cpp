/*
 * Keeps a boost as a single stored end time and compares it with the current time to tell whether
 * it is running.
 */
#include "chain/boost_clock.h"

#include "core/app_delegate.h"
#include "core/log.h"
#include "core/time_stamper.h"
#include "engine/prefs.h"

namespace {
constexpr const char* kBoostLastTime = "boostLastTime";
}

int BoostClock::GetBoostedTime() {
    const long long now = AppDelegate::GetTime();
    // With nothing stored, the end lies one second in the past, so the boost reads as over.
    if (!engine::Prefs::HasKey(kBoostLastTime)) return static_cast<int>(now - 1);
    const long long end = engine::Prefs::GetInt(kBoostLastTime);
    if (end - now <= MaxBoostHour) return static_cast<int>(end);
    // Booked under a clock that was set far ahead and then back: never more than a day
    // from now, and the stored end follows.
    const int limited = static_cast<int>(now + MaxBoostHour);
    engine::Prefs::SetInt(kBoostLastTime, limited);
    return limited;
}

bool BoostClock::CheckIsBoosted() { return AppDelegate::GetTime() < GetBoostedTime(); }

void BoostClock::SetBoostedTime() {
    // A running boost is extended from its end, so the remaining time is kept.
    const int from = CheckIsBoosted() ? GetBoostedTime() : AppDelegate::GetTime();
    engine::Prefs::SetInt(kBoostLastTime, from + BoostHour);
}

bool BoostClock::CheckAndSetBoostTime() {
    // Books only if the end, with BoostHour added, stays below MaxBoostHour from now.
    if (GetBoostedTime() - AppDelegate::GetTime() < MaxBoostHour - BoostHour) {
        SetBoostedTime();
        return true;
    }
    Log::L("Boosted Time not set");
    return false;
}

std::string BoostClock::GetTimeInHours(int seconds) { return TimeStamper::GetTimeInHours(seconds); }
