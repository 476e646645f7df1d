#pragma once
// The production boost's only state: the moment it ends, kept under "boostLastTime".
// The ad boost panel sells time on it; the warehouse and the resource bar ask it.
#include <string>

#include "core/big_number.h"

class BoostClock {
  public:
    // Seconds added per watched video, and never booked further ahead than the most.
    static int BoostHour();
    static int MaxBoostHour();
    // The hours a video adds, as the offers tell them.
    static int HoursPerVideo() { return BoostHour() / 3600; }
    // What a running boost makes of a delivery or of the income shown.
    static BigNumber Boosted(const BigNumber& amount);
    static constexpr const char* EndKey = "boostLastTime";

    // The stored end (at most MaxBoostHour from now), or one second ago when none is stored.
    static int GetBoostedTime();
    static bool CheckIsBoosted();
    // Extends from the stored end while boosted, from now otherwise.
    static void SetBoostedTime();
    // Whether a video may book more: less than MaxBoostHour - BoostHour lie ahead.
    static bool CanBook();
    // Extends and returns true while a video still fits under MaxBoostHour; else logs and refuses.
    static bool CheckAndSetBoostTime();
    static std::string GetTimeInHours(int seconds);
};
