#pragma once
// The analytics service: dependency check, collection switch, session timeout and
// events. Answers arrive on the main thread after the call has returned.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/installed.h"

namespace platform {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavilableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};
const char* DependencyStatusName(DependencyStatus status);

// The predefined events of the service.
inline constexpr const char* kEventAppOpen = "app_open";
inline constexpr const char* kEventLogin = "login";
inline constexpr const char* kEventLevelEnd = "level_end";
inline constexpr const char* kParameterLevelName = "level_name";
inline constexpr const char* kParameterSuccess = "success";

class AnalyticsService : public Installed<AnalyticsService> {
  public:
    virtual ~AnalyticsService() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeoutDuration(double seconds) = 0;
    // `parameters` is an object, empty for an event without parameters.
    virtual void LogEvent(const std::string& name, nlohmann::json parameters = nlohmann::json::object()) = 0;
};

}  // namespace platform
