#include "model/boost_clock.h"

#include <algorithm>
#include <limits>

#include "core/app_delegate.h"
#include "core/clicker_calculation.h"
#include "core/log.h"
#include "core/time_stamper.h"
#include "core/tuning.h"
#include "engine/prefs.h"

namespace {
// Whole seconds in 64 bits back to the int32 of the stamps, at its edge rather than wrapped.
int Clamped(long long seconds) {
    return static_cast<int>(
        std::clamp<long long>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

int BoostClock::BoostHour() { return Tuning::Current().boost.secondsPerVideo; }

int BoostClock::MaxBoostHour() { return Tuning::Current().boost.mostSecondsAhead; }

BigNumber BoostClock::Boosted(const BigNumber& amount) {
    return ClickerCalculation::multiplication(
        amount, ClickerCalculation::getNewVector(std::to_string(Tuning::Current().boost.deliveryMultiplier)));
}

int BoostClock::GetBoostedTime() {
    const long long now = AppDelegate::GetTime();
    if (!AppDelegate::IsClockInRange() || !engine::Prefs::HasKey(EndKey)) return Clamped(now - 1);
    const long long end = engine::Prefs::GetInt(EndKey);
    if (end - now <= MaxBoostHour()) return static_cast<int>(end);
    // Booked under a clock that was set far ahead and then back: never more than the most
    // from now, and the stored end follows.
    const int limited = Clamped(now + MaxBoostHour());
    engine::Prefs::SetInt(EndKey, limited);
    return limited;
}

bool BoostClock::CheckIsBoosted() { return AppDelegate::IsClockInRange() && AppDelegate::GetTime() < GetBoostedTime(); }

void BoostClock::SetBoostedTime() {
    if (!AppDelegate::IsClockInRange()) return;
    const long long from = CheckIsBoosted() ? GetBoostedTime() : AppDelegate::GetTime();
    engine::Prefs::SetInt(EndKey, Clamped(from + BoostHour()));
}

bool BoostClock::CanBook() {
    return AppDelegate::IsClockInRange() &&
           static_cast<long long>(GetBoostedTime()) - AppDelegate::GetTime() < MaxBoostHour() - BoostHour();
}

bool BoostClock::CheckAndSetBoostTime() {
    if (CanBook()) {
        SetBoostedTime();
        return true;
    }
    Log::L("Boosted Time not set");
    return false;
}

std::string BoostClock::GetTimeInHours(int seconds) { return TimeStamper::GetTimeInHours(seconds); }
