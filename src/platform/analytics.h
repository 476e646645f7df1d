#pragma once
// The analytics and remote-configuration service: dependency check, events, remote
// defaults, fetch and activate. Answers arrive on the main thread after the call.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "engine/lifetime.h"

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

// How a fetch ended, as the service's task reports it.
enum class FetchStatus { Completed, Faulted, Cancelled };

// The predefined events of the service.
inline constexpr const char* kEventAppOpen = "app_open";
inline constexpr const char* kEventLogin = "login";
inline constexpr const char* kEventLevelEnd = "level_end";
inline constexpr const char* kParameterLevelName = "level_name";
inline constexpr const char* kParameterSuccess = "success";

struct AnalyticsEvent {
    std::string name;
    nlohmann::json parameters;  // an object, empty for events without parameters
    double time = 0;            // device clock, seconds since 1970
};

using RemoteDefault = std::variant<std::string, int>;

// Default, fetched and activated remote values; the part both implementations share.
class RemoteValues {
  public:
    void SetDefaults(std::map<std::string, RemoteDefault> defaults) { defaults_ = std::move(defaults); }
    void SetFetched(std::map<std::string, std::string> values) { fetched_ = std::move(values); }
    void Activate() { active_ = fetched_; }
    // The activated value, else the default as text, else "".
    std::string Get(const std::string& key) const;

  private:
    std::map<std::string, RemoteDefault> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
};

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeoutDuration(double seconds) = 0;
    virtual void LogEvent(const std::string& name, nlohmann::json parameters = nlohmann::json::object()) = 0;

    void SetDefaults(std::map<std::string, RemoteDefault> defaults) { remote_.SetDefaults(std::move(defaults)); }
    // Fetches fresh values (no cache); `done` runs on the main thread.
    virtual void FetchAsync(std::function<void(FetchStatus)> done) = 0;
    void Activate() { remote_.Activate(); }
    std::string GetValue(const std::string& key) const { return remote_.Get(key); }

    // Every event sent through this service so far, oldest first.
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    nlohmann::json EventsJson() const;

    // The service the game uses; a fake by default until the application installs one.
    static AnalyticsService& Current();
    static void Use(AnalyticsService* service);  // nullptr restores the default

  protected:
    AnalyticsEvent& Record(const std::string& name, nlohmann::json parameters);
    RemoteValues remote_;
    engine::Lifetime lifetime_;  // posted answers die with the service

  private:
    std::vector<AnalyticsEvent> events_;
};

nlohmann::json ToJson(const AnalyticsEvent& event);

}  // namespace platform
