/*
 * Records events in memory and appends each to a file, and answers the dependency check through
 * the main-thread queue.
 */
#include "platform/local_analytics.h"

#include <fstream>

#include "engine/log.h"
#include "platform/main_thread.h"

namespace platform {

LocalAnalytics::LocalAnalytics(std::filesystem::path dataFolder, DependencyStatus status)
    : dataFolder_(std::move(dataFolder)), status_(status) {}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    PostToMainThread(lifetime_.Token(), [this, done = std::move(done)] { done(status_); });
}

void LocalAnalytics::LogEvent(const std::string& name, nlohmann::json parameters) {
    // While collection is off, an event reaches neither the log in memory nor the file.
    if (!collecting_) return;
    const auto& event = events_.Record(name, std::move(parameters));
    // One line per event, appended, so a developer can follow the file while playing.
    std::ofstream out(EventFile(), std::ios::app);
    out << ToJson(event).dump() << '\n';
    // A failed open leaves the stream failed, so this test catches it too; the event stays in
    // memory.
    if (!out) engine::Debug::LogError("Analytics: cannot append to " + EventFile().string());
}

}  // namespace platform
