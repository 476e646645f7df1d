/*
 * Builds the settings by laying sources over the struct's defaults: the packaged file, the config
 * folder's file, then the environment's inset. The sources write into the same object and change
 * just what they hold in valid form, so a bad key costs that key alone. The result sits in one
 * shared optional, which the first read fills and later reads return as it is until it is replaced
 * or emptied.
 */
#include "platform/settings.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>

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
    // `accepts` has to run before the conversion, since get<T>() can throw on a wrong type and
    // nothing here catches it. An absent key is no error and leaves `out` alone.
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

// A number written as 5.0 is refused, being a float to the parser. Comparing as long long comes
// before the narrowing to int, so 5000000000 is refused instead of being cut down.
void ReadInteger(const json& doc, const char* key, int min, int max, int& out, const fs::path& file) {
    Read(
        doc, key, out, file,
        [&](const json& v) { return v.is_number_integer() && v.get<long long>() >= min && v.get<long long>() <= max; },
        "an integer in range");
}

constexpr double kLargestInset = 10000;

// Each edge present must be a number of pixels in range; the rest keep their values.
void ReadInset(const json& doc, ScreenInset& out, const fs::path& file) {
    auto it = doc.find("safeAreaInset");
    if (it == doc.end()) return;
    if (!it->is_object()) return Complain(file, "\"safeAreaInset\" is not an object of edges");
    // Edges are collected in a copy, so one bad edge rejects the whole object and leaves `out` as
    // it was.
    ScreenInset inset = out;
    for (auto [edge, value] :
         {std::pair{"top", &inset.top}, {"bottom", &inset.bottom}, {"left", &inset.left}, {"right", &inset.right}}) {
        auto v = it->find(edge);
        if (v == it->end()) continue;
        if (!v->is_number() || v->get<double>() < 0 || v->get<double>() > kLargestInset)
            return Complain(file, std::string("\"safeAreaInset\" ") + edge + " is not a number of pixels in range");
        *value = v->get<float>();
    }
    out = inset;
}

// "TOP,BOTTOM,LEFT,RIGHT" in pixels; anything else is reported and ignored.
void ReadInsetVariable(ScreenInset& out) {
    const char* text = std::getenv("DRAGONSHAFT_SAFE_AREA");
    if (!text || !*text) return;
    float edges[4] = {};
    std::string_view rest = text;
    for (int i = 0; i < 4; ++i) {
        // Without a comma the piece is all that remains. The `last` test below wants a comma after
        // the first three pieces and none after the fourth, so "10,20,0" fails at its third piece
        // and "10,20,0,0,5" at its fourth. The number must fill its piece: "10, 20,0,0" fails on
        // the space.
        const auto comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        double value = -1;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        const bool last = i == 3;
        if (ec != std::errc() || end != piece.data() + piece.size() || value < 0 || value > kLargestInset ||
            last != (comma == std::string_view::npos)) {
            engine::Debug::LogError("DRAGONSHAFT_SAFE_AREA is not TOP,BOTTOM,LEFT,RIGHT in pixels; ignored");
            return;
        }
        edges[i] = static_cast<float>(value);
        if (!last) rest.remove_prefix(comma + 1);
    }
    out = {edges[0], edges[1], edges[2], edges[3]};
}

// Runs once per file on the same object, so a key that is absent or refused keeps the earlier
// file's value, or the default. With adFillRate 0.5 in the packaged file and 2 in the config
// folder's, 0.5 stays and an error line is logged.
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
    ReadInset(doc, s.safeAreaInset, file);
    // Both flags are set together, so a later file's "complete" also undoes an earlier "show".
    // "show" gives completes and shown, "fail" gives neither.
    if (auto it = doc.find("reviewHeadlessOutcome"); it != doc.end()) {
        if (*it == "complete" || *it == "fail" || *it == "show") {
            s.reviewCompletes = *it != "fail";
            s.reviewShownHeadless = *it == "show";
        } else {
            Complain(file, "\"reviewHeadlessOutcome\" is not \"complete\", \"fail\" or \"show\"");
        }
    }
}

}  // namespace

Settings Settings::Load(const fs::path& packagedFolder, const fs::path& configFolder) {
    Settings s;
    if (!packagedFolder.empty()) Apply(packagedFolder / FileName, s);
    if (!configFolder.empty()) Apply(configFolder / FileName, s);
    ReadInsetVariable(s.safeAreaInset);
    return s;
}

// The reference points into the shared optional: Use() changes what it shows, and Reset() leaves
// it dangling, so don't hold it across either.
const Settings& Settings::Current() {
    auto& s = Installed();
    if (!s) s = Load(engine::Application::PackagedPath(), engine::Application::ConfigPath());
    return *s;
}

void Settings::Use(const Settings& settings) { Installed() = settings; }

void Settings::Reset() { Installed().reset(); }

}  // namespace platform
