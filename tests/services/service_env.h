#pragma once
// What a service test needs: a fresh preference store, a virtual device clock, a world,
// the fake outside services installed, and no service singletons left from before.
#include <memory>

#include "../engine/temp_folder.h"
#include "core/tuning.h"
#include "engine/clock.h"
#include "engine/prefs.h"
#include "engine/singletons.h"
#include "engine/world.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/fake_analytics.h"
#include "platform/remote_config.h"
#include "platform/settings.h"
#include "platform/store_review.h"
#include "services/firebase_manager.h"

namespace servicetest {

// 2024-03-10 12:00:00 UTC: midday, so a few hours either way stay on the same date.
inline constexpr double kStart = 1710072000;
inline constexpr double kDay = 86400;

class ServiceEnv {
  public:
    ServiceEnv() : store_(temp_.Path() / "prefs.json"), clock_(kStart) {
        engine::Prefs::Use(&store_);
        engine::DeviceClock::Use(&clock_);
        platform::Settings::Use(platform::Settings{});  // no settings file of the machine
        platform::AnalyticsService::Use(&analytics);
        platform::RemoteConfigService::Use(&analytics);
        platform::AttributionService::Use(&attribution);
        platform::StoreReview::Use(&review);
        engine::Singletons::ForgetAll();
        Tuning::Use(Tuning::Load(DS_PACKAGED_DIR));  // the build's table, as a game would read it
        world = std::make_unique<engine::World>();
    }
    ~ServiceEnv() {
        world.reset();
        engine::Singletons::ForgetAll();
        Tuning::Reset();
        platform::StoreReview::Use(nullptr);
        platform::AttributionService::Use(nullptr);
        platform::RemoteConfigService::Use(nullptr);
        platform::AnalyticsService::Use(nullptr);
        platform::Settings::Reset();
        engine::DeviceClock::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }
    ServiceEnv(const ServiceEnv&) = delete;
    ServiceEnv& operator=(const ServiceEnv&) = delete;

    engine::VirtualDeviceClock& Clock() { return clock_; }

    // A game start with the services answering: dependency check, then the fetch.
    void StartAnalytics() {
        Tolvo::FirebaseManager::DestroyInstance();
        Tolvo::FirebaseManager::GetInstance().Init();
        analytics.Deliver();
        analytics.Deliver();
    }

    platform::FakeAnalytics analytics;
    platform::LocalAttribution attribution;
    platform::FakeStoreReview review;
    std::unique_ptr<engine::World> world;

  private:
    enginetest::TempFolder temp_;
    engine::PreferenceStore store_;
    engine::VirtualDeviceClock clock_;
};

}  // namespace servicetest
