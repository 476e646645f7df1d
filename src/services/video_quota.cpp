#include "services/video_quota.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/prefs.h"
#include "services/tag_manager.h"

namespace Tolvo {
namespace {

constexpr std::int64_t kDay = 86400;

std::int64_t Now() { return static_cast<std::int64_t>(engine::DeviceClock::Current().NowUnixSeconds()); }

// The stamps of the last day, oldest first. A clock set back keeps stamps "from the future"
// until they are a day old by the new clock, so setting it back frees nothing.
std::vector<std::int64_t> RecentStamps() {
    const std::string text = engine::Prefs::GetString(VideoQuota::StampsKey, "");
    std::vector<std::int64_t> stamps;
    const std::int64_t now = Now();
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        std::int64_t stamp = 0;
        const auto [next, ec] = std::from_chars(p, end, stamp);
        if (ec != std::errc()) break;  // a damaged list counts what it could read
        if (stamp > now - kDay) stamps.push_back(stamp);
        p = next < end && *next == ',' ? next + 1 : next;
        if (next == p && next < end) break;
    }
    return stamps;
}

}  // namespace

std::int32_t VideoQuota::ShownToday() { return static_cast<std::int32_t>(RecentStamps().size()); }

bool VideoQuota::Left() {
    const std::int32_t cap = TagManager::GetRewardedVideosPerDay();
    return cap == 0 || ShownToday() < cap;
}

void VideoQuota::Count() {
    std::string text;
    for (std::int64_t stamp : RecentStamps()) text += std::to_string(stamp) + ",";
    text += std::to_string(Now());
    engine::Prefs::SetString(StampsKey, text);
}

}  // namespace Tolvo
