#pragma once
// Stored time stamps as the player reads them, in the device's local time.
#include <cstdint>
#include <string>

// "2027-01-03"; "unknown" for no stamp.
std::string LocalDateText(std::int64_t unixSeconds);
// "2027-01-03 11:02"; "unknown" for no stamp.
std::string LocalDateTimeText(std::int64_t unixSeconds);
