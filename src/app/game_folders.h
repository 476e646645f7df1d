#pragma once
// Where the game keeps its files. By default the XDG folders: the save with its
// preferences, lock and backups under the data folder, settings.json under the config
// folder, the log and analytics under the state folder, scratch under the cache folder.
// --data-dir keeps all of them in that one folder.
#include <filesystem>

struct GameFolders {
    std::filesystem::path data;
    std::filesystem::path config;
    std::filesystem::path state;
    std::filesystem::path cache;

    // `dataDir` empty: the XDG folders.
    static GameFolders For(const std::filesystem::path& dataDir);
};

// Moves the files an earlier version kept in the data folder (settings.json, the
// analytics file and its rotated copies) to the folders they now belong in, each once,
// finishing a move a kill interrupted. A file whose new place is taken already stays where
// it is, with a warning. Before the game reads any of them, with the data folder locked.
void MoveFromTheDataFolder(const GameFolders& folders);
