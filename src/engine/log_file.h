#pragma once
// A log file that keeps its size in bounds: past maxBytes it is renamed NAME.1 (the older
// ones shifting to NAME.2 ... NAME.keep, the oldest dropped) and started anew. Every line
// is written through at once, so a crash keeps the lines before it.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace engine {

class LogFile {
  public:
    // Opens (appending) or rotates first when already past the limit; Open() tells whether
    // it could be opened, and every write then fails silently.
    LogFile(std::filesystem::path path, std::uintmax_t maxBytes, int keep);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool Open() const { return file_ != nullptr; }
    const std::filesystem::path& Path() const { return path_; }
    bool Write(std::string_view line);  // a newline is added; false when it could not be written

  private:
    void Rotate();

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    int keep_;
    std::FILE* file_ = nullptr;
    std::uintmax_t size_ = 0;
};

}  // namespace engine
