#pragma once
// The level ladder. It has no wrapper: DBUserInfo reads the row itself.
#include <cstdint>

#include "store/record_column.h"

#define LEVELS_COLUMNS(C)                       \
    C(std::int32_t, levelid, levelid)           \
    C(std::int32_t, experience, experience)     \
    C(std::int32_t, bonous_Coins, bonous_Coins) \
    C(std::int32_t, bonous_bucks, bonous_bucks) \
    C(std::int32_t, c1, c1)                     \
    C(std::int32_t, c2, c2)                     \
    C(std::int32_t, c3, c3)                     \
    C(std::int32_t, c4, c4)                     \
    C(std::int32_t, c5, c5)

DS_TABLE_ROW(levels, LEVELS_COLUMNS)
