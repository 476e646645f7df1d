#pragma once
// The desktop game's analytics: every event is appended as one JSON line to
// "analytics.jsonl" in the data folder.
#include <filesystem>

#include "engine/lifetime.h"
#include "platform/analytics.h"
#include "platform/event_log.h"

namespace platform {

class LocalAnalytics final : public AnalyticsService {
  public:
    LocalAnalytics(std::filesystem::path dataFolder, DependencyStatus status);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void SetSessionTimeoutDuration(double) override {}
    void LogEvent(const std::string& name, nlohmann::json parameters) override;

    std::filesystem::path EventFile() const { return dataFolder_ / "analytics.jsonl"; }
    // What this run sent.
    const std::vector<AnalyticsEvent>& Events() const { return events_.Events(); }
    nlohmann::json EventsJson() const { return events_.Json(); }

  private:
    std::filesystem::path dataFolder_;
    DependencyStatus status_;
    bool collecting_ = true;  // on unless turned off, as on the device
    EventLog events_;
    engine::Lifetime lifetime_;  // posted answers die with the service
};

}  // namespace platform
