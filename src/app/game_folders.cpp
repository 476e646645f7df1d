/*
 * Chooses the four folders and carries files from the data folder to their new ones through
 * MoveFileOnce. An exception from one move goes to the caller and skips the moves after it, which
 * the next call tries again.
 */
#include "app/game_folders.h"

#include <string>

#include "app/file_move.h"
#include "engine/application.h"
#include "engine/log.h"
#include "platform/local_analytics.h"
#include "platform/settings.h"

namespace fs = std::filesystem;

GameFolders GameFolders::For(const fs::path& dataDir) {
    if (!dataDir.empty()) return {dataDir, dataDir, dataDir, dataDir};
    using engine::Application;
    using engine::XdgBase;
    return {Application::XdgFolder(XdgBase::Data), Application::XdgFolder(XdgBase::Config),
            Application::XdgFolder(XdgBase::State), Application::XdgFolder(XdgBase::Cache)};
}

void MoveFromTheDataFolder(const GameFolders& folders) {
    auto move = [&](const fs::path& folder, const std::string& name) {
        // With --data-dir all folders are the same, so source and destination would be one file,
        // and MoveFileOnce would report a Conflict for it.
        if (folder == folders.data) return;
        const fs::path from = folders.data / name, to = folder / name;
        switch (MoveFileOnce(from, to)) {
            case MoveOutcome::Nothing: break;
            case MoveOutcome::Moved: engine::Debug::LogInfo("moved " + from.string() + " to " + to.string()); break;
            case MoveOutcome::Conflict:
                engine::Debug::LogWarning(from.string() + " is not moved: " + to.string() + " is there already");
                break;
        }
    };
    move(folders.config, platform::Settings::FileName);
    const std::string analytics = platform::LocalAnalytics::FileName;
    move(folders.state, analytics);
    // Rotated copies count from 1 up to and including OldFiles; a number with no file is passed
    // over as Nothing.
    for (int n = 1; n <= platform::LocalAnalytics::OldFiles; ++n)
        move(folders.state, analytics + "." + std::to_string(n));
}
