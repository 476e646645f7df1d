#include "platform/local_analytics.h"

#include <fstream>

#include "engine/log.h"
#include "platform/main_thread.h"

namespace platform {

namespace fs = std::filesystem;

LocalAnalytics::LocalAnalytics(fs::path dataFolder, DependencyStatus status)
    : dataFolder_(std::move(dataFolder)), status_(status) {}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    PostToMainThread(lifetime_.Token(), [this, done = std::move(done)] { done(status_); });
}

void LocalAnalytics::LogEvent(const std::string& name, nlohmann::json parameters) {
    if (!collecting_) return;
    const auto& event = Record(name, std::move(parameters));
    // One line per event, appended, so a developer can follow the file while playing.
    std::ofstream out(EventFile(), std::ios::app);
    out << ToJson(event).dump() << '\n';
    if (!out) engine::Debug::LogError("Analytics: cannot append to " + EventFile().string());
}

void LocalAnalytics::FetchAsync(std::function<void(FetchStatus)> done) {
    PostToMainThread(lifetime_.Token(), [this, done = std::move(done)] {
        std::ifstream in(dataFolder_ / "remote_config.json", std::ios::binary);
        const auto doc = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
        if (!doc.is_object()) return done(FetchStatus::Faulted);
        std::map<std::string, std::string> values;
        for (const auto& [key, value] : doc.items()) {
            if (value.is_string())
                values[key] = value.get<std::string>();
            else if (value.is_number())
                values[key] = value.dump();
            else
                return done(FetchStatus::Faulted);
        }
        remote_.SetFetched(std::move(values));
        done(FetchStatus::Completed);
    });
}

}  // namespace platform
