#include "app/scratch_folder.h"

#include <unistd.h>

namespace {
// A kept folder is not cleared by the next run of the same process.
int g_made = 0;
}  // namespace

ScratchFolder::ScratchFolder(const std::string& purpose)
    : path_(std::filesystem::temp_directory_path() /
            ("dragonshaft-" + purpose + "-" + std::to_string(::getpid()) + "-" + std::to_string(++g_made))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    if (kept_) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
