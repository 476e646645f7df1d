#pragma once
// What a save holds that a player recognises it by: its cash, how many floors it has
// unlocked and when it was written. Read from the save's own bytes, so a file can be told
// apart from the running game before it replaces anything.
#include <cstdint>

#include "core/big_number.h"
#include "store/save_file.h"

struct SaveSummary {
    BigNumber cash = ZeroAmount();
    int floors = 0;            // unlocked habitat floors
    std::int64_t created = 0;  // seconds since 1970, UTC
};

// Throws StoreError when the progress image cannot be read (a checked save always can).
SaveSummary Summarize(const SaveContent& save);
