#include "app/scratch_folder.h"

#include <unistd.h>

#include "engine/application.h"

namespace {
// A kept folder is not cleared by the next run of the same process.
int g_made = 0;

// The game's cache folder, or the temporary folder where that cannot be made (a read-only home).
std::filesystem::path ScratchRoot() {
    const auto cache = engine::Application::XdgFolder(engine::XdgBase::Cache);
    std::error_code ec;
    std::filesystem::create_directories(cache, ec);
    return ec ? std::filesystem::temp_directory_path() : cache;
}
}  // namespace

ScratchFolder::ScratchFolder(const std::string& purpose)
    : path_(ScratchRoot() / (purpose + "-" + std::to_string(::getpid()) + "-" + std::to_string(++g_made))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    if (kept_) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
