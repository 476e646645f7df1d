// The hub's clock and calendar helpers.
#include <cmath>
#include <limits>

#include "core/app_delegate.h"
#include "core/constants.h"
#include "engine/prefs.h"

namespace {

// Whole seconds as the int32 the store and the preferences keep; a clock beyond the
// int32 range stays at its edge rather than wrapping.
std::int32_t ToInt32Seconds(double seconds) {
    // fmax and fmin pass over a NaN and return the other operand, so without this test a NaN would
    // come out as the lowest int32.
    if (std::isnan(seconds)) return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    // The clamp comes before the cast because converting a double outside the target's range is
    // undefined.
    return static_cast<std::int32_t>(std::trunc(std::fmin(std::fmax(seconds, lo), hi)));
}

// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the era is 4 and doe is 135080, so 584388 + 135080 - 719468 gives day 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// February stays at 28 because GetCountLeapYears adds the leap days.
constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

std::int32_t AppDelegate::GetTime() { return ToInt32Seconds(engine::DeviceClock::Current().NowUnixSeconds()); }

bool AppDelegate::IsClockInRange() {
    const double now = engine::DeviceClock::Current().NowUnixSeconds();
    // The upper edge is excluded because GetTime also returns it for every later clock. A NaN
    // fails both comparisons.
    return now >= 0 && now < std::numeric_limits<std::int32_t>::max();
}

// With the clock out of range the stored time is left untouched, so a clamped value is not saved.
void AppDelegate::SetSpentTime() {
    if (IsClockInRange()) engine::Prefs::SetInt(Constants::tagOfflineEarning, GetTime());
}

engine::LocalDateTime AppDelegate::ConvertFromUnixTimestamp(double seconds) { return engine::ToDateTime(seconds, 0); }

std::int32_t AppDelegate::GetUnixTimstamp(const engine::LocalDateTime& dt) {
    const std::int64_t days = DaysFromCivil(dt.year, static_cast<unsigned>(dt.month), static_cast<unsigned>(dt.day));
    const double seconds = static_cast<double>(days) * 86400.0 + dt.hour * 3600.0 + dt.minute * 60.0 + dt.second;
    return ToInt32Seconds(seconds);
}

int AppDelegate::GetCountLeapYears(const Date& d) {
    int years = d.y;
    // This year's leap day counts only from March: 2024-02 gives 490 and 2024-03 gives 491.
    if (d.m <= 2) --years;
    return years / 4 - years / 100 + years / 400;
}

// Signed, positive when dt2 is later: 2024-02-28 to 2024-03-01 gives 2. The two counts share an
// arbitrary origin, so only their difference has a meaning.
int AppDelegate::GetNumberOfDaysDifference(const Date& dt1, const Date& dt2) {
    const auto days = [](const Date& x) {
        std::int64_t n = 365LL * x.y + x.d;
        for (int month = 1; month < x.m && month <= 12; ++month) n += kMonthDays[month - 1];
        return n + GetCountLeapYears(x);
    };
    return static_cast<int>(days(dt2) - days(dt1));
}
