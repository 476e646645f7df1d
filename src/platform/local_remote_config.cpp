#include "platform/local_remote_config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/application.h"
#include "engine/log.h"
#include "platform/main_thread.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The file as an object, or nullopt when it is missing or is not one.
std::optional<json> ReadObject(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    json doc = json::parse(in, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    return doc;
}

// Texts as they are, numbers as the service would hand them out; anything else is
// dropped on its own, so one bad key costs no other value of the file.
RemoteValues::Texts TextsOf(const json& doc, const fs::path& file) {
    RemoteValues::Texts values;
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number())
            values[key] = value.dump();
        else
            engine::Debug::LogError("Remote config " + file.filename().string() + ": \"" + key +
                                    "\" is neither a text nor a number; left out");
    }
    return values;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(fs::path dataFolder) : dataFolder_(std::move(dataFolder)) {
    if (!engine::files::Exists(ActiveFile())) return;
    if (auto doc = ReadObject(ActiveFile()))
        values_.Restore(TextsOf(*doc, ActiveFile()));
    else
        engine::Debug::LogError("Remote config: " + ActiveFile().filename().string() +
                                " is not a JSON object; starting from the defaults");
}

void LocalRemoteConfig::FetchAsync(std::function<void(FetchStatus)> done) {
    PostToMainThread(lifetime_.Token(), [this, done = std::move(done)] {
        const auto doc = ReadObject(ServerFile());
        if (!doc) return done(FetchStatus::Faulted);
        values_.SetFetched(TextsOf(*doc, ServerFile()));
        done(FetchStatus::Completed);
    });
}

void LocalRemoteConfig::Activate() {
    values_.Activate();
    try {
        engine::files::WriteAllText(ActiveFile(), json(values_.Active()).dump());
    } catch (const std::exception& e) {
        // The values count for this run all the same; the next run starts from the older ones.
        engine::Debug::LogError(std::string("Remote config: cannot keep the activated values: ") + e.what());
    }
}

}  // namespace platform
