#include "chain/boost_clock.h"

#include "core/app_delegate.h"
#include "core/log.h"
#include "core/time_stamper.h"
#include "engine/prefs.h"

namespace {
constexpr const char* kBoostLastTime = "boostLastTime";
}

int BoostClock::GetBoostedTime() {
    if (!engine::Prefs::HasKey(kBoostLastTime)) return AppDelegate::GetTime() - 1;
    return engine::Prefs::GetInt(kBoostLastTime);
}

bool BoostClock::CheckIsBoosted() { return AppDelegate::GetTime() < GetBoostedTime(); }

void BoostClock::SetBoostedTime() {
    const int from = CheckIsBoosted() ? GetBoostedTime() : AppDelegate::GetTime();
    engine::Prefs::SetInt(kBoostLastTime, from + BoostHour);
}

bool BoostClock::CheckAndSetBoostTime() {
    if (GetBoostedTime() - AppDelegate::GetTime() < MaxBoostHour - BoostHour) {
        SetBoostedTime();
        return true;
    }
    Log::L("Boosted Time not set");
    return false;
}

std::string BoostClock::GetTimeInHours(int seconds) { return TimeStamper::GetTimeInHours(seconds); }
