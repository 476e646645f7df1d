#pragma once
// The analytics service for tests and scripts: answers are held until Deliver(), the
// server's values and the fetch outcome are set directly.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/analytics.h"

namespace platform {

class FakeAnalytics final : public AnalyticsService {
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
    void LogEvent(const std::string& name, nlohmann::json parameters) override { Record(name, std::move(parameters)); }
    void FetchAsync(std::function<void(FetchStatus)> done) override;

    // Runs the answers asked for so far, in order; answers asked for meanwhile wait.
    void Deliver();
    bool HasPending() const { return !pending_.empty(); }
    std::vector<std::string> EventNames() const;

  private:
    std::vector<std::function<void()>> pending_;
};

}  // namespace platform
