#pragma once
// The build's account settings and the knobs of the local service stand-ins. They come
// from "settings.json" in the packaged folder, and a "settings.json" in the config folder
// overrides any of its keys. The account keys are secrets: nothing here ever writes a
// value to a log or an event.
#include <filesystem>
#include <string>

#include "platform/screen.h"

namespace platform {

struct Settings {
    static constexpr const char* FileName = "settings.json";

    // Accounts of the outside services.
    std::string sdkKey;  // ad network SDK key
    std::string rewardedAdUnitId;
    std::string interstitialAdUnitId;
    std::string bannerAdUnitId;
    std::string tenjinApiKey;       // attribution key
    std::string serverBaseAddress;  // game-data web service, ends with "/"
    std::string serverFolderName;

    // Knobs of the stand-ins.
    int analyticsDependencyStatus = 0;  // the dependency check's answer, 0 Available .. 7
    double adLoadLatency = 0.5;         // seconds until a load answers
    double adFillRate = 1.0;            // chance that a load succeeds, 0..1
    bool reviewCompletes = true;        // headless review flow: completes, or fails
    bool reviewShownHeadless = false;   // headless review flow: the window's card, as a player sees it
    int platformLevel = 33;             // the device's platform API level
    // Pixels of the screen a notch or rounded corners would take, to try the safe area on
    // a desktop: "safeAreaInset" {"top","bottom","left","right"}, or the environment's
    // DRAGONSHAFT_SAFE_AREA="TOP,BOTTOM,LEFT,RIGHT", which wins over the files.
    ScreenInset safeAreaInset;

    // Reads the packaged file, then the config folder's, then the environment's safe-area
    // inset. A missing file is skipped; a file that is not a JSON object, or a key of the
    // wrong type or range, is reported on the error log by file and key name only and
    // leaves the earlier value in place.
    static Settings Load(const std::filesystem::path& packagedFolder, const std::filesystem::path& configFolder);

    // The settings the game uses: loaded from the application's folders on first use.
    static const Settings& Current();
    static void Use(const Settings& settings);  // tests and tools
    static void Reset();                        // the next Current() loads again
};

}  // namespace platform
