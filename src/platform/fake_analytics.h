#pragma once
// The analytics and remote-configuration services of one SDK for tests and scripts:
// answers are held until Deliver(), the server's values and the fetch outcome are set
// directly, and activated values stay for the fake's whole life, as across runs.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/analytics.h"
#include "platform/event_log.h"
#include "platform/remote_config.h"
#include "platform/remote_values.h"

namespace platform {

class FakeAnalytics final : public AnalyticsService, public RemoteConfigService {
  public:
    DependencyStatus status = DependencyStatus::Available;
    FetchStatus fetchStatus = FetchStatus::Completed;
    std::map<std::string, std::string> serverValues;
    bool collecting = false;
    double sessionTimeout = 0;
    int fetchCount = 0;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetSessionTimeoutDuration(double seconds) override { sessionTimeout = seconds; }
    void LogEvent(const std::string& name, nlohmann::json parameters) override { events_.Record(name, parameters); }

    void SetDefaults(std::map<std::string, RemoteDefault> defaults) override { remote_.SetDefaults(defaults); }
    void FetchAsync(std::function<void(FetchStatus)> done) override;
    void Activate() override { remote_.Activate(); }
    std::string GetValue(const std::string& key) const override { return remote_.Get(key); }

    // Runs the answers asked for so far, in order; answers asked for meanwhile wait.
    void Deliver();
    bool HasPending() const { return !pending_.empty(); }
    const std::vector<AnalyticsEvent>& Events() const { return events_.Events(); }
    nlohmann::json EventsJson() const { return events_.Json(); }
    std::vector<std::string> EventNames() const { return events_.Names(); }

  private:
    std::vector<std::function<void()>> pending_;
    EventLog events_;
    RemoteValues remote_;
};

}  // namespace platform
