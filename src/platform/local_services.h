#pragma once
// The desktop game's analytics, remote configuration, attribution and store review,
// built from the settings and the data and state folders and installed as the current services for
// as long as this lives.
#include "platform/attribution.h"
#include "platform/local_analytics.h"
#include "platform/local_remote_config.h"
#include "platform/store_review.h"

namespace platform {

class LocalServices {
  public:
    explicit LocalServices(bool headless);
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    LocalAnalytics analytics;
    LocalRemoteConfig remoteConfig;
    LocalAttribution attribution;
    LocalStoreReview review;
};

}  // namespace platform
