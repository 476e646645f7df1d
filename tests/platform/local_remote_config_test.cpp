/*
 * Checks a remote configuration that reads its values from a file in the data folder. Values pass
 * through three stages: defaults, a fetch that answers on the next frame, and an activation that
 * makes the fetched values count. Activated values are also kept on disk, so a later object in the
 * same folder starts with them and falls back to the defaults only where nothing usable was kept.
 */
#include "platform/local_remote_config.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../engine/temp_folder.h"
#include "engine/log.h"
#include "engine/world.h"

namespace {

using platform::FetchStatus;

// The status starts as Cancelled, which no case expects, so a fetch that never answers cannot pass
// for a result.
struct Fetched {
    FetchStatus status = FetchStatus::Cancelled;
    std::string order;   // "adSearchOrder2" after activation
    std::string banner;  // "BannerStatus" after activation
};

// One start: defaults, a fetch answered on the next frame, activation when it completed.
Fetched StartOnce(platform::LocalRemoteConfig& remote, engine::World& world) {
    remote.SetDefaults({{"adSearchOrder2", std::string("701")}, {"BannerStatus", 0}});
    // Not always the default: after an earlier activation in the same folder this is already the
    // kept value.
    const std::string before = remote.GetValue("adSearchOrder2");
    Fetched out;
    bool answered = false;
    remote.FetchAsync([&](FetchStatus s) {
        answered = true;
        out.status = s;
    });
    EXPECT_FALSE(answered);
    world.Tick(0.02);
    EXPECT_TRUE(answered);
    EXPECT_EQ(remote.GetValue("adSearchOrder2"), before);  // nothing counts before activation
    // A failed fetch is not activated, so the values read below are the ones from before it.
    if (out.status == FetchStatus::Completed) remote.Activate();
    out.order = remote.GetValue("adSearchOrder2");
    out.banner = remote.GetValue("BannerStatus");
    return out;
}

TEST(LocalRemoteConfig, FetchesTheDataFolderFileDroppingOnlyKeysOfTheWrongType) {
    struct Case {
        const char* file;  // nullptr: no file
        FetchStatus status;
        const char* order;
        const char* banner;
        const char* droppedKey;  // named on the error log, or nullptr
    };
    // The defaults are "701" and 0, so those results mean the file's value was not used. A wrong
    // type costs just its own key: with the order given as a list, the banner still becomes 1.
    // True is not taken as the number 1. A file that is broken or is no object fails as a whole.
    // Numbers are read back as text.
    const Case cases[] = {
        {R"({"adSearchOrder2":"701,501","BannerStatus":1})", FetchStatus::Completed, "701,501", "1", nullptr},
        {R"({"BannerStatus":1})", FetchStatus::Completed, "701", "1", nullptr},
        {R"({"adSearchOrder2":["701"],"BannerStatus":1})", FetchStatus::Completed, "701", "1", "adSearchOrder2"},
        {R"({"adSearchOrder2":"701,501","BannerStatus":true})", FetchStatus::Completed, "701,501", "0", "BannerStatus"},
        {R"({"adSearchOrder2":null,"BannerStatus":{"a":1}})", FetchStatus::Completed, "701", "0", "BannerStatus"},
        {nullptr, FetchStatus::Faulted, "701", "0", nullptr},
        {R"({"adSearchOrder2":"701,501")", FetchStatus::Faulted, "701", "0", nullptr},
        {R"(["701"])", FetchStatus::Faulted, "701", "0", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        enginetest::TempFolder temp;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the fetch reads it.
        if (c.file) std::ofstream(temp.Path() / "remote_config.json") << c.file;
        engine::World world;
        platform::LocalRemoteConfig remote(temp.Path());
        engine::LogCapture log;
        const auto got = StartOnce(remote, world);
        EXPECT_EQ(got.status, c.status);
        EXPECT_EQ(got.order, c.order);
        EXPECT_EQ(got.banner, c.banner);
        // A key with neither a default nor a fetched value reads as an empty text.
        EXPECT_EQ(remote.GetValue("unknown"), "");
        if (c.droppedKey) {
            EXPECT_TRUE(log.Contains(std::string("\"") + c.droppedKey + "\" is neither a text nor a number"));
        }
    }
}

TEST(LocalRemoteConfig, ActivatedValuesOutliveTheRunAndAFailedFetchKeepsThem) {
    enginetest::TempFolder temp;
    engine::World world;
    {
        std::ofstream(temp.Path() / "remote_config.json") << R"({"adSearchOrder2":"701,501"})";
        platform::LocalRemoteConfig first(temp.Path());
        // The activation inside this helper is what stores the values for the next run.
        EXPECT_EQ(StartOnce(first, world).order, "701,501");
    }
    std::filesystem::remove(temp.Path() / "remote_config.json");  // the server is out of reach
    platform::LocalRemoteConfig second(temp.Path());
    const auto got = StartOnce(second, world);
    EXPECT_EQ(got.status, FetchStatus::Faulted);
    // The helper set the default "701" again, yet the kept value wins over it.
    EXPECT_EQ(got.order, "701,501");

    // A damaged keep-file is reported and the defaults answer; nothing throws.
    std::ofstream(second.ActiveFile()) << "{broken";
    // Capturing begins before the object is built, so the report is caught whether it comes from
    // the constructor or from a later call.
    engine::LogCapture log;
    platform::LocalRemoteConfig third(temp.Path());
    third.SetDefaults({{"adSearchOrder2", std::string("701")}});
    EXPECT_EQ(third.GetValue("adSearchOrder2"), "701");
    EXPECT_TRUE(log.Contains("remote_config_active.json is not a JSON object"));
}

}  // namespace
