/*
 * Stores a local time as text under a preference key and measures cooldowns from it. The
 * constructor loads the stamp, stampTime replaces it both in memory and in the store, and the
 * checks use the copy in memory. Format and TryParse share one text form, so a change to either
 * needs the same change in the other.
 */
#include "core/time_stamper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

#include "core/app_delegate.h"
#include "engine/log.h"
#include "engine/prefs.h"

TimeStamper::TimeStamper(std::string id) : stamperId(std::move(id)) { loadStampTime(); }

void TimeStamper::loadStampTime() {
    if (!engine::Prefs::HasKey(stamperId)) {
        stampedDateTime = engine::LocalDateTime{};
        return;
    }
    const std::string text = engine::Prefs::GetString(stamperId);
    if (!TryParse(text, stampedDateTime)) {
        // As any preference of the wrong type: told, ignored, and left in the file.
        engine::Debug::LogError("preference \"" + stamperId + "\" holds no time stamp (\"" + text +
                                "\"); it is ignored and kept");
        stampedDateTime = engine::LocalDateTime{};
    }
}

void TimeStamper::stampTime() {
    stampedDateTime = engine::DeviceClock::Current().NowLocal();
    engine::Prefs::SetString(stamperId, Format(stampedDateTime));
}

// Despite its name this is the time elapsed since the stamp, which grows as the clock runs. It is
// negative when the clock stands before the stamp.
std::int32_t TimeStamper::RemainingTime() const {
    const std::int64_t now = AppDelegate::GetUnixTimstamp(engine::DeviceClock::Current().NowLocal());
    const std::int64_t since = now - AppDelegate::GetUnixTimstamp(stampedDateTime);
    // Clamped before narrowing, so a huge gap stays at the limit instead of wrapping to the other
    // sign.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(since, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

bool TimeStamper::CheckCooldownIsOver(int cooldownTime) const {
    // A clock outside the stamps' range ends no cooldown.
    return AppDelegate::IsClockInRange() && RemainingTime() >= cooldownTime;
}

std::string TimeStamper::GetTimeInHours(int seconds) {
    // Widened first, because the lowest int has no positive counterpart in int. 90061 seconds
    // gives "01:01:01", the full day being dropped, and -75 gives "00:01:15".
    const long long s = std::llabs(static_cast<long long>(seconds));
    return fmt::format("{:02}:{:02}:{:02}", s / 3600 % 24, s / 60 % 60, s % 60);
}

std::string TimeStamper::Format(const engine::LocalDateTime& dt) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", dt.year, dt.month, dt.day, dt.hour, dt.minute, dt.second);
}

bool TimeStamper::TryParse(const std::string& text, engine::LocalDateTime& out) {
    engine::LocalDateTime dt;
    char tail = 0;
    // %c after the fields catches trailing text.
    const int read = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &dt.year, &dt.month, &dt.day, &dt.hour,
                                 &dt.minute, &dt.second, &tail);
    // Exactly six means all fields and nothing after them: shorter text yields fewer, and a
    // trailing character makes it seven.
    if (read != 6) return false;
    // The widths in the pattern limit digits, not ranges, and %d accepts a minus sign, hence the
    // lower bounds too.
    if (dt.month < 1 || dt.month > 12 || dt.day < 1 || dt.day > 31 || dt.hour > 23 || dt.minute > 59 ||
        dt.second > 59 || dt.hour < 0 || dt.minute < 0 || dt.second < 0) {
        return false;
    }
    out = dt;
    return true;
}
