/*
 * Turns Unix seconds into device-local text. Zero and negative stamps are turned away before the
 * conversion, as they stand for no stamp.
 */
#include "screens/local_time_text.h"

#include <cstdio>

#include "engine/clock.h"

namespace {

engine::LocalDateTime Local(std::int64_t unixSeconds) {
    // The offset moves the stamp into local time: 3600 with an offset of 7200 reads 1970-01-01
    // 03:00.
    return engine::ToDateTime(static_cast<double>(unixSeconds), engine::DeviceClock::Current().UtcOffsetSeconds());
}

}  // namespace

std::string LocalDateText(std::int64_t unixSeconds) {
    if (unixSeconds <= 0) return "unknown";
    const auto t = Local(unixSeconds);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
    return text;
}

std::string LocalDateTimeText(std::int64_t unixSeconds) {
    if (unixSeconds <= 0) return "unknown";
    const auto t = Local(unixSeconds);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return text;
}
