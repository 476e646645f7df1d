/*
 * Checks that the local services are the current ones while their owner lives and that no pointer
 * to them stays behind once the inner scope ends. The settings put in place first are read back
 * through the services, which shows that these are built from them.
 */
#include "platform/local_services.h"

#include <gtest/gtest.h>

#include "../engine/temp_folder.h"
#include "engine/application.h"
#include "engine/world.h"
#include "platform/settings.h"

namespace {

TEST(LocalServices, InstallsStandInsBuiltFromTheSettingsWhileTheyLive) {
    platform::Settings settings;
    // Comes back below as UnavailablePermission, once the services have turned the number into a
    // status.
    settings.analyticsDependencyStatus = 4;
    settings.platformLevel = 20;
    platform::Settings::Use(settings);
    enginetest::TempFolder data;
    engine::Application::Configure({"1.0", "com.tolvo.dragonshaft", data.Path(), {}});
    {
        engine::World world;
        platform::LocalServices services(true);
        EXPECT_EQ(platform::AnalyticsService::Current(), &services.analytics);
        EXPECT_EQ(platform::RemoteConfigService::Current(), &services.remoteConfig);
        EXPECT_EQ(platform::AttributionService::Current(), &services.attribution);
        EXPECT_EQ(platform::StoreReview::Current(), &services.review);
        EXPECT_EQ(services.review.PlatformLevel(), 20);
        // Starts at a value other than the expected one, so a callback that never runs fails the
        // check.
        platform::DependencyStatus answer = platform::DependencyStatus::Available;
        services.analytics.CheckAndFixDependencies([&](platform::DependencyStatus s) { answer = s; });
        world.Tick(0.02);
        EXPECT_EQ(answer, platform::DependencyStatus::UnavailablePermission);
    }
    // No stand-in answers in their place afterwards: a missing service is seen as missing.
    EXPECT_EQ(platform::AnalyticsService::Current(), nullptr);
    EXPECT_EQ(platform::RemoteConfigService::Current(), nullptr);
    EXPECT_EQ(platform::AttributionService::Current(), nullptr);
    EXPECT_EQ(platform::StoreReview::Current(), nullptr);
    // Use sets static state that would otherwise outlast this test.
    platform::Settings::Reset();
}

}  // namespace
