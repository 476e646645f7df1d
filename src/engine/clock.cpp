/*
 * Keeps game time, which moves only when a frame begins, and a wall clock chosen through one
 * global pointer. Both wall clocks turn an instant and a UTC offset into a date by the same
 * integer arithmetic. The virtual clock derives its instant from game time, so between frames it
 * stands still unless jumped or set.
 */
#include "engine/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

void GameClock::BeginFrame(double delta) { BeginFrameAt(time_ + delta); }

void GameClock::BeginFrameAt(double time) {
    // Must come before time_ is overwritten, since the delta is measured from the previous frame's
    // time.
    delta_ = static_cast<float>(time - time_);
    time_ = time;
    ++frames_;
}

std::int64_t Periods::At(double now) const {
    // The slack of the sequences' due times, for frame times that are sums.
    constexpr double kSlack = 1e-7;
    // Needs Running(), as a period of 0 would divide by zero. With period 0.1 and now 0.3 the bare
    // quotient is 2.9999999999999996, which floors to 2; the slack lifts it to 3.
    return static_cast<std::int64_t>(std::floor((now - start_ + kSlack) / period_));
}

namespace {

// Days since 1970-01-01 to a proleptic Gregorian date (H. Hinnant's civil_from_days).
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // Counts from 1 March of year 0, so a leap day falls at the end of a counted year. Day 0
    // becomes 719468: era 4, yoe 369, doy 306, mp 10, which gives 1970-01-01.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

DeviceClock* g_current = nullptr;

}  // namespace

LocalDateTime ToDateTime(double unixSeconds, int offsetSeconds) {
    const auto total = static_cast<std::int64_t>(std::floor(unixSeconds)) + offsetSeconds;
    std::int64_t days = total / 86400;
    std::int64_t rest = total % 86400;
    // Division truncates toward zero, so times before 1970 need a borrow: a total of -1 becomes
    // day -1 with 86399 seconds, 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    LocalDateTime dt;
    CivilFromDays(days, dt.year, dt.month, dt.day);
    dt.hour = static_cast<int>(rest / 3600);
    dt.minute = static_cast<int>(rest / 60 % 60);
    dt.second = static_cast<int>(rest % 60);
    return dt;
}

DeviceClock& DeviceClock::Current() {
    static RealDeviceClock real;
    return g_current ? *g_current : real;
}

// The clock is not owned; it must outlive its use here or be replaced first.
void DeviceClock::Use(DeviceClock* clock) { g_current = clock; }

double RealDeviceClock::NowUnixSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int RealDeviceClock::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

LocalDateTime RealDeviceClock::NowLocal() const { return ToDateTime(NowUnixSeconds(), UtcOffsetSeconds()); }

VirtualDeviceClock::VirtualDeviceClock(double startUnixSeconds, int utcOffsetSeconds)
    : base_(startUnixSeconds), offset_(utcOffsetSeconds) {}

void VirtualDeviceClock::FollowGameTime(double from, double to) {
    // A time that does not go on from the last one is another world's (a restart):
    // continue from the instant reached so far.
    if (from != gameTime_) {
        // Read before gameOrigin_ changes, because the reading depends on it. A clock at 1050
        // after 50 seconds of play that is told 0 to 0.02 goes on to 1050.02.
        base_ = NowUnixSeconds();
        gameOrigin_ = from;
    }
    gameTime_ = to;
}

LocalDateTime VirtualDeviceClock::NowLocal() const { return ToDateTime(NowUnixSeconds(), offset_); }

}  // namespace engine
