#pragma once
// Where the packaged game data is: the folder the player named, else the first of the
// places a build or an install puts it that holds it.
#include <filesystem>
#include <vector>

// In the order they are tried: beside the binary (a build folder), the install's data
// folder as seen from the binary (an installed or unpacked tree, wherever it was moved),
// then the install prefix the build was configured for.
std::vector<std::filesystem::path> PackagedFolderCandidates(const std::filesystem::path& binaryFolder);

// named (--packaged-dir or DRAGONSHAFT_PACKAGED_DIR) when given; else the first candidate
// holding the progress file, or the first candidate when none does, for the message.
std::filesystem::path FindPackagedFolder(const std::filesystem::path& named, const std::filesystem::path& binaryFolder);
