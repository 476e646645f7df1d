#pragma once
// A calendar day as the day-count helpers of the hub take it.
#include <cstdint>

struct Date {
    std::int32_t d = 1;  // day of month, 1-based
    std::int32_t m = 1;  // month, 1-based
    std::int32_t y = 1970;
};
