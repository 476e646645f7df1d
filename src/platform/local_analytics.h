#pragma once
// The desktop game's analytics: every event is appended as one JSON line to
// "analytics.jsonl" in the data folder, and "remote_config.json" there stands for the
// server's remote values.
#include <filesystem>

#include "platform/analytics.h"

namespace platform {

class LocalAnalytics final : public AnalyticsService {
  public:
    LocalAnalytics(std::filesystem::path dataFolder, DependencyStatus status);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void SetSessionTimeoutDuration(double) override {}
    void LogEvent(const std::string& name, nlohmann::json parameters) override;
    // A missing file, or one that is not an object of texts and numbers, is a failed fetch.
    void FetchAsync(std::function<void(FetchStatus)> done) override;

    std::filesystem::path EventFile() const { return dataFolder_ / "analytics.jsonl"; }

  private:
    std::filesystem::path dataFolder_;
    DependencyStatus status_;
    bool collecting_ = true;  // on unless turned off, as on the device
};

}  // namespace platform
