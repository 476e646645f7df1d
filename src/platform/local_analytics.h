#pragma once
// The desktop game's analytics: every event is appended as one JSON line to
// "analytics.jsonl" in the state folder, rotated like the log so that it stays in bounds.
#include <cstdint>
#include <filesystem>

#include "engine/lifetime.h"
#include "engine/log_file.h"
#include "platform/analytics.h"
#include "platform/event_log.h"

namespace platform {

class LocalAnalytics final : public AnalyticsService {
  public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr std::uintmax_t MaxFileBytes = 4u << 20;
    static constexpr int OldFiles = 2;  // analytics.jsonl.1 and .2

    LocalAnalytics(const std::filesystem::path& folder, DependencyStatus status,
                   std::uintmax_t maxFileBytes = MaxFileBytes);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void SetSessionTimeoutDuration(double) override {}
    void LogEvent(const std::string& name, nlohmann::json parameters) override;

    const std::filesystem::path& EventFile() const { return file_.Path(); }
    // What this run sent.
    const std::vector<AnalyticsEvent>& Events() const { return events_.Events(); }
    nlohmann::json EventsJson() const { return events_.Json(); }

  private:
    engine::LogFile file_;
    DependencyStatus status_;
    bool collecting_ = true;  // on unless turned off, as on the device
    EventLog events_;
    engine::Lifetime lifetime_;  // posted answers die with the service
};

}  // namespace platform
