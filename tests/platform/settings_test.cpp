/*
 * Checks how settings are put together from layers: built-in defaults, then settings.json in the
 * packaged folder, then the one in the data folder, and for the safe area an environment variable
 * on top. Each test writes the layers it needs into a temporary folder, loads them and compares
 * the result. A bad value or file must leave what the earlier layers gave and be named in the log.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

#include "../engine/temp_folder.h"
#include "engine/log.h"

namespace {

namespace fs = std::filesystem;

// Creates the parent folders first, because an ofstream does not make them. Opening truncates, so
// a second call on the same path replaces the earlier content.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The cast matters because the ctype functions are undefined for negative values other than EOF,
// which a plain char can hold. An empty string passes, so callers check the size as well.
bool AllOf(const std::string& s, int (*pred)(int)) {
    return std::all_of(s.begin(), s.end(), [pred](char c) { return pred(static_cast<unsigned char>(c)) != 0; });
}

TEST(Settings, ShippedFileHoldsValuesOfTheRightForm) {
    // The empty second path leaves out the data folder, so only the shipped values are checked.
    const auto s = platform::Settings::Load(fs::path(DS_SOURCE_DIR) / "data", {});
    EXPECT_EQ(s.sdkKey.size(), 86u);
    EXPECT_TRUE(std::all_of(s.sdkKey.begin(), s.sdkKey.end(),
                            [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }));
    EXPECT_EQ(s.tenjinApiKey.size(), 32u);
    EXPECT_TRUE(std::all_of(s.tenjinApiKey.begin(), s.tenjinApiKey.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c));
    }));
    for (const auto* unit : {&s.rewardedAdUnitId, &s.interstitialAdUnitId, &s.bannerAdUnitId}) {
        EXPECT_EQ(unit->size(), 16u);
        EXPECT_TRUE(AllOf(*unit, isxdigit));
    }
    EXPECT_NE(s.rewardedAdUnitId, s.interstitialAdUnitId);
    EXPECT_EQ(s.serverBaseAddress.back(), '/');
    EXPECT_FALSE(s.serverFolderName.empty());
    EXPECT_EQ(s.analyticsDependencyStatus, 0);
    EXPECT_TRUE(s.reviewCompletes);
    EXPECT_EQ(s.platformLevel, 33);
}

TEST(Settings, DataFolderOverridesSingleKeys) {
    enginetest::TempFolder temp;
    Write(temp.Path() / "pkg/settings.json",
          R"({"sdkKey":"PACKAGED","tenjinApiKey":"T","adFillRate":1.0,"platformLevel":33})");
    // Only the keys named here change: sdkKey goes from PACKAGED to MINE, while tenjinApiKey and
    // platformLevel keep their packaged values.
    Write(temp.Path() / "data/settings.json",
          R"({"sdkKey":"MINE","adFillRate":0.25,"reviewHeadlessOutcome":"fail","analyticsDependencyStatus":7})");
    const auto s = platform::Settings::Load(temp.Path() / "pkg", temp.Path() / "data");
    EXPECT_EQ(s.sdkKey, "MINE");
    EXPECT_EQ(s.tenjinApiKey, "T");
    EXPECT_DOUBLE_EQ(s.adFillRate, 0.25);
    EXPECT_FALSE(s.reviewCompletes);
    EXPECT_EQ(s.analyticsDependencyStatus, 7);
    EXPECT_EQ(s.platformLevel, 33);
}

TEST(Settings, BadFilesAndValuesKeepEarlierValuesAndNeverLogSecrets) {
    enginetest::TempFolder temp;
    // Every value but the key is unusable: 1.5, 9 and -1 are refused as numbers, "20" is a string,
    // and "maybe" is no known outcome. With no earlier layer to fall back on, the defaults must
    // remain.
    Write(temp.Path() / "pkg/settings.json",
          R"({"sdkKey":"SECRET_PACKAGED_KEY","adFillRate":1.5,"platformLevel":"20",)"
          R"("analyticsDependencyStatus":9,"adLoadLatencySeconds":-1,"reviewHeadlessOutcome":"maybe"})");
    // Cut off in the middle, so the file does not parse and even the complete sdkKey in it must
    // not replace the packaged one.
    Write(temp.Path() / "data/settings.json", R"({"sdkKey":"SECRET_BROKEN_KEY", )");
    engine::LogCapture log;
    const auto s = platform::Settings::Load(temp.Path() / "pkg", temp.Path() / "data");
    EXPECT_EQ(s.sdkKey, "SECRET_PACKAGED_KEY");
    const platform::Settings defaults;
    EXPECT_DOUBLE_EQ(s.adFillRate, defaults.adFillRate);
    EXPECT_DOUBLE_EQ(s.adLoadLatency, defaults.adLoadLatency);
    EXPECT_EQ(s.platformLevel, defaults.platformLevel);
    EXPECT_EQ(s.analyticsDependencyStatus, defaults.analyticsDependencyStatus);
    EXPECT_TRUE(s.reviewCompletes);
    // The last entry is the message for the broken file; the others are the keys of the refused
    // values.
    for (const char* key : {"adFillRate", "platformLevel", "analyticsDependencyStatus", "adLoadLatencySeconds",
                            "reviewHeadlessOutcome", "not a JSON object"})
        EXPECT_TRUE(log.Contains(key)) << key;
    // Both keys contain SECRET, so this one search covers the packaged value and the broken one.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

TEST(Settings, TheSafeAreaInsetComesFromTheFilesAndTheEnvironmentWins) {
    enginetest::TempFolder temp;
    Write(temp.Path() / "data/settings.json", R"({"safeAreaInset":{"top":90,"left":12}})");
    struct Case {
        const char* variable;  // nullptr: not set
        // The expected result. The file's top and left land in the first and third places, giving
        // {90, 0, 12, 0}; a malformed variable is dropped whole, never mixed with these.
        platform::ScreenInset inset;
        bool complaint;
    };
    const Case cases[] = {
        {nullptr, {90, 0, 12, 0}, false},     {"100,34,0,8", {100, 34, 0, 8}, false},
        {"100,34,0", {90, 0, 12, 0}, true},   {"100,34,0,8,1", {90, 0, 12, 0}, true},
        {"100,-1,0,8", {90, 0, 12, 0}, true}, {"top", {90, 0, 12, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable ? c.variable : "unset");
        if (c.variable)
            ::setenv("DRAGONSHAFT_SAFE_AREA", c.variable, 1);
        else
            ::unsetenv("DRAGONSHAFT_SAFE_AREA");
        // A new capture for each case, so a complaint from an earlier one cannot count here.
        engine::LogCapture log;
        const auto s = platform::Settings::Load({}, temp.Path() / "data");
        EXPECT_EQ(s.safeAreaInset, c.inset);
        EXPECT_EQ(log.Contains("DRAGONSHAFT_SAFE_AREA"), c.complaint);
    }
    ::unsetenv("DRAGONSHAFT_SAFE_AREA");

    // With the variable unset, the file alone decides. The string "90" is not taken as a number,
    // so top stays at zero.
    Write(temp.Path() / "data/settings.json", R"({"safeAreaInset":{"top":"90"}})");
    engine::LogCapture log;
    EXPECT_EQ(platform::Settings::Load({}, temp.Path() / "data").safeAreaInset, platform::ScreenInset{});
    EXPECT_TRUE(log.Contains("\"safeAreaInset\" top"));
}

}  // namespace
