#pragma once
// The production boost's only state: the moment it ends, kept under "boostLastTime".
// The ad boost panel sells time on it; the warehouse and the resource bar ask it.
#include <string>

class BoostClock {
  public:
    static constexpr int BoostHour = 14400;     // added per watched video
    static constexpr int MaxBoostHour = 86400;  // never booked further ahead than this

    // The stored end (at most a day from now), or one second ago when none is stored.
    static int GetBoostedTime();
    static bool CheckIsBoosted();
    // Extends from the stored end while boosted, from now otherwise.
    static void SetBoostedTime();
    // Whether a video may book more: less than 20 hours lie ahead.
    static bool CanBook();
    // Extends and returns true while less than 20 hours lie ahead; else logs and refuses.
    static bool CheckAndSetBoostTime();
    static std::string GetTimeInHours(int seconds);
};
