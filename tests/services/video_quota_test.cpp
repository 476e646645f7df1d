/*
 * Tests the limit on rewarded videos within a rolling day. Watched videos are recorded as time
 * stamps in the preferences and compared with the virtual device clock, while the cap comes from
 * the remote value, the tuning table or the built-in default.
 */
#include "services/video_quota.h"

#include <gtest/gtest.h>

#include "core/tuning.h"
#include "engine/prefs.h"
#include "service_env.h"
#include "services/tag_manager.h"

namespace {

using Tolvo::VideoQuota;

void Watch(int videos) {
    for (int i = 0; i < videos; ++i) VideoQuota::Count();
}

TEST(VideoQuota, ADayHoldsTheRemoteCapOfVideosAndTheOldestFreesItsPlaceADayLater) {
    servicetest::ServiceEnv env;
    env.analytics.serverValues = {{"RewardedVideosPerDay", "3"}};
    env.StartAnalytics();
    Watch(1);
    env.Clock().Jump(3600);
    Watch(2);
    EXPECT_FALSE(VideoQuota::Left());
    // The jump is 82801 seconds, so the first video is 86401 seconds old and drops out, while the
    // two watched an hour later still count.
    env.Clock().Jump(servicetest::kDay - 3600 + 1);  // the first video is a day old
    EXPECT_EQ(VideoQuota::ShownToday(), 2);
    EXPECT_TRUE(VideoQuota::Left());
    Watch(1);
    EXPECT_FALSE(VideoQuota::Left());
}

TEST(VideoQuota, AClockSetBackFreesNothingAndNoCapMeansNoLimit) {
    servicetest::ServiceEnv env;
    env.analytics.serverValues = {{"RewardedVideosPerDay", "2"}};
    env.StartAnalytics();
    Watch(2);
    env.Clock().Jump(-5 * servicetest::kDay);
    EXPECT_FALSE(VideoQuota::Left()) << "stamps ahead of the clock still count";
    env.analytics.serverValues = {{"RewardedVideosPerDay", "0"}};
    // The changed server value takes effect through a new service start with its fetch; a cap of 0
    // then lifts the limit although both stamps remain.
    env.StartAnalytics();
    EXPECT_TRUE(VideoQuota::Left());
}

TEST(VideoQuota, TheBuiltInCapAppliesAndADamagedStampListCountsWhatItCanRead) {
    servicetest::ServiceEnv env;
    EXPECT_EQ(Tolvo::TagManager::GetRewardedVideosPerDay(), Tolvo::TagManager::VALUE_REWARDED_VIDEOS_PER_DAY());
    const auto now = static_cast<long long>(servicetest::kStart);
    // Of the four entries the two current stamps count; "x" is not a number, and 7 is a time in
    // 1970, long past the day.
    engine::Prefs::SetString(VideoQuota::StampsKey, std::to_string(now) + "," + std::to_string(now) + ",x,7");
    EXPECT_EQ(VideoQuota::ShownToday(), 2);
}

TEST(VideoQuota, WithoutARemoteValueTheTuningTablesCapApplies) {
    servicetest::ServiceEnv env;
    Tuning table = Tuning::Current();
    table.rewardedVideosPerDay = 2;
    // The changed copy replaces the table for this test only, since the environment resets the
    // tuning when it is destroyed.
    Tuning::Use(table);
    env.StartAnalytics();
    Watch(1);
    EXPECT_TRUE(VideoQuota::Left());
    Watch(1);
    EXPECT_FALSE(VideoQuota::Left());
}

}  // namespace
