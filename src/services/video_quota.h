#pragma once
// Rewarded videos a player may watch in a rolling day. Ad networks cap rewarded impressions
// per user, and every video reward of the game is priced on the income, so the cap is what
// keeps watching videos from outpacing play. The cap is the remote value
// "RewardedVideosPerDay" (0: no cap); the stamps of the shown videos live in the preference
// "RewardedVideoStamps".
#include <cstdint>

namespace Tolvo {

class VideoQuota {
  public:
    static inline constexpr const char* StampsKey = "RewardedVideoStamps";

    // True while fewer videos than the cap were shown in the last 24 hours.
    static bool Left();
    // Counts a video shown now.
    static void Count();
    static std::int32_t ShownToday();
};

}  // namespace Tolvo
