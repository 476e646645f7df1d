/*
 * Picks the packaged data folder by probing a fixed list of candidates for one marker file.
 */
#include "app/packaged_folder.h"

#include "build_info.h"

std::vector<std::filesystem::path> PackagedFolderCandidates(const std::filesystem::path& binaryFolder) {
    return {binaryFolder / "packaged", (binaryFolder / DS_DATA_FROM_BIN).lexically_normal(), DS_FULL_DATA_DIR};
}

std::filesystem::path FindPackagedFolder(const std::filesystem::path& named,
                                         const std::filesystem::path& binaryFolder) {
    // Returned unchecked, so a wrong name shows up later instead of being silently replaced.
    if (!named.empty()) return named;
    const auto candidates = PackagedFolderCandidates(binaryFolder);
    for (const auto& folder : candidates) {
        std::error_code ec;
        // With the error code, an unreadable candidate is passed over instead of throwing.
        if (std::filesystem::exists(folder / "scores.sqlite", ec)) return folder;
    }
    return candidates.front();
}
