#include "platform/local_services.h"

#include <gtest/gtest.h>

#include "platform/settings.h"

namespace {

TEST(LocalServices, InstallsStandInsBuiltFromTheSettingsWhileTheyLive) {
    platform::Settings settings;
    settings.analyticsDependencyStatus = 4;
    settings.platformLevel = 20;
    platform::Settings::Use(settings);
    {
        platform::LocalServices services(true);
        EXPECT_EQ(&platform::AnalyticsService::Current(), &services.analytics);
        EXPECT_EQ(&platform::AttributionService::Current(), &services.attribution);
        EXPECT_EQ(&platform::StoreReview::Current(), &services.review);
        EXPECT_EQ(platform::StoreReview::Current().PlatformLevel(), 20);
        platform::DependencyStatus answer = platform::DependencyStatus::Available;
        services.analytics.CheckAndFixDependencies([&](platform::DependencyStatus s) { answer = s; });
        EXPECT_EQ(answer, platform::DependencyStatus::UnavailablePermission);  // no world: answered at once
    }
    EXPECT_EQ(platform::StoreReview::Current().PlatformLevel(), 33);  // the default stand-in again
    platform::Settings::Reset();
}

}  // namespace
