// Files and folders the tests write in the build tree.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testfiles {

inline std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An empty folder under the build tree's tmp/GROUP, made afresh for each run.
inline std::filesystem::path FreshFolder(const std::string& group, const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(DS_BINARY_DIR) / "tmp" / group / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace testfiles
