/*
 * Keeps events in memory and in a file while collection is on, and answers the dependency check
 * with the status given at construction.
 */
#include "platform/local_analytics.h"

#include "engine/log.h"
#include "platform/main_thread.h"

namespace platform {

LocalAnalytics::LocalAnalytics(const std::filesystem::path& folder, DependencyStatus status,
                               std::uintmax_t maxFileBytes)
    : file_(folder / FileName, maxFileBytes, OldFiles), status_(status) {}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // Posting makes `done` run after this call has returned; the token drops the answer once the
    // service is gone, so `this` is still valid when it is used.
    PostToMainThread(lifetime_.Token(), [this, done = std::move(done)] { done(status_); });
}

void LocalAnalytics::LogEvent(const std::string& name, nlohmann::json parameters) {
    if (!collecting_) return;
    const auto& event = events_.Record(name, std::move(parameters));
    // One line per event, written through, so a developer can follow the file while playing.
    if (!file_.Write(ToJson(event).dump()))
        engine::Debug::LogError("Analytics: cannot append to " + EventFile().string());
}

}  // namespace platform
