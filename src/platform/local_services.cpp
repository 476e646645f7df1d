/*
 * Publishes the member services through their static pointers once all of them are built, and
 * withdraws the pointers before the first member is destroyed.
 */
#include "platform/local_services.h"

#include "engine/application.h"
#include "platform/settings.h"

namespace platform {

LocalServices::LocalServices(bool headless)
    : analytics(engine::Application::StatePath(),
                static_cast<DependencyStatus>(Settings::Current().analyticsDependencyStatus)),
      remoteConfig(engine::Application::DataPath()),
      review(headless && !Settings::Current().reviewShownHeadless, Settings::Current().reviewCompletes,
             Settings::Current().platformLevel) {
    AnalyticsService::Use(&analytics);
    RemoteConfigService::Use(&remoteConfig);
    AttributionService::Use(&attribution);
    StoreReview::Use(&review);
}

// This body runs before the members' destructors, so no pointer outlives its service; it clears
// the pointers even if another service was installed meanwhile.
LocalServices::~LocalServices() {
    AnalyticsService::Use(nullptr);
    RemoteConfigService::Use(nullptr);
    AttributionService::Use(nullptr);
    StoreReview::Use(nullptr);
}

}  // namespace platform
