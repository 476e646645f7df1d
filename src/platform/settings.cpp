#include "platform/settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/application.h"
#include "engine/log.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::optional<Settings>& Installed() {
    static std::optional<Settings> settings;
    return settings;
}

// Error lines name the file and the key, never the value.
void Complain(const fs::path& file, const std::string& what) {
    engine::Debug::LogError("Settings " + file.string() + ": " + what);
}

// Takes `key` when the file has it and `accepts` it, else names the key with what it
// should have been.
template <class T, class Accepts>
void Read(const json& doc, const char* key, T& out, const fs::path& file, Accepts accepts, const char* expected) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (accepts(*it))
        out = it->template get<T>();
    else
        Complain(file, std::string("\"") + key + "\" is not " + expected);
}

void ReadText(const json& doc, const char* key, std::string& out, const fs::path& file) {
    Read(
        doc, key, out, file, [](const json& v) { return v.is_string(); }, "a text");
}

void ReadNumber(const json& doc, const char* key, double min, double max, double& out, const fs::path& file) {
    Read(
        doc, key, out, file,
        [&](const json& v) { return v.is_number() && v.get<double>() >= min && v.get<double>() <= max; },
        "a number in range");
}

void ReadInteger(const json& doc, const char* key, int min, int max, int& out, const fs::path& file) {
    Read(
        doc, key, out, file,
        [&](const json& v) { return v.is_number_integer() && v.get<long long>() >= min && v.get<long long>() <= max; },
        "an integer in range");
}

void Apply(const fs::path& file, Settings& s) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    // Parse without exceptions: a parse error's message quotes the text, which may hold a key.
    const json doc = json::parse(in, nullptr, false);
    if (!doc.is_object()) {
        Complain(file, "not a JSON object; ignored");
        return;
    }
    ReadText(doc, "sdkKey", s.sdkKey, file);
    ReadText(doc, "rewardedAdUnitId", s.rewardedAdUnitId, file);
    ReadText(doc, "interstitialAdUnitId", s.interstitialAdUnitId, file);
    ReadText(doc, "bannerAdUnitId", s.bannerAdUnitId, file);
    ReadText(doc, "tenjinApiKey", s.tenjinApiKey, file);
    ReadText(doc, "serverBaseAddress", s.serverBaseAddress, file);
    ReadText(doc, "serverFolderName", s.serverFolderName, file);
    ReadInteger(doc, "analyticsDependencyStatus", 0, 7, s.analyticsDependencyStatus, file);
    ReadNumber(doc, "adLoadLatencySeconds", 0, 3600, s.adLoadLatency, file);
    ReadNumber(doc, "adFillRate", 0, 1, s.adFillRate, file);
    ReadInteger(doc, "platformLevel", 0, 1000, s.platformLevel, file);
    if (auto it = doc.find("reviewHeadlessOutcome"); it != doc.end()) {
        if (*it == "complete" || *it == "fail")
            s.reviewCompletes = *it == "complete";
        else
            Complain(file, "\"reviewHeadlessOutcome\" is neither \"complete\" nor \"fail\"");
    }
}

}  // namespace

Settings Settings::Load(const fs::path& packagedFolder, const fs::path& dataFolder) {
    Settings s;
    if (!packagedFolder.empty()) Apply(packagedFolder / "settings.json", s);
    if (!dataFolder.empty()) Apply(dataFolder / "settings.json", s);
    return s;
}

const Settings& Settings::Current() {
    auto& s = Installed();
    if (!s) s = Load(engine::Application::PackagedPath(), engine::Application::DataPath());
    return *s;
}

void Settings::Use(const Settings& settings) { Installed() = settings; }

void Settings::Reset() { Installed().reset(); }

}  // namespace platform
