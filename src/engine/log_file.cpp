/*
 * Appends lines to a size-limited file and shifts full ones to numbered names, 1 being the newest.
 * size_ tracks the length so that Write need not ask the file system; without an open file Write
 * returns false.
 */
#include "engine/log_file.h"

#include <string>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {
fs::path Numbered(const fs::path& path, int n) { return path.string() + "." + std::to_string(n); }
}  // namespace

LogFile::LogFile(fs::path path, std::uintmax_t maxBytes, int keep)
    : path_(std::move(path)), maxBytes_(maxBytes), keep_(keep) {
    std::error_code ec;
    if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
    const std::uintmax_t existing = fs::file_size(path_, ec);
    if (!ec && existing >= maxBytes_) {
        Rotate();
        return;
    }
    file_ = std::fopen(path_.c_str(), "a");
    size_ = ec ? 0 : existing;
}

LogFile::~LogFile() {
    if (file_) std::fclose(file_);
}

void LogFile::Rotate() {
    if (file_) std::fclose(file_);
    std::error_code ec;
    fs::remove(Numbered(path_, keep_), ec);
    // Highest number first, so no rename overwrites a file still to be moved: with keep_ 3, .2
    // becomes .3, then .1 becomes .2.
    for (int n = keep_ - 1; n >= 1; --n) fs::rename(Numbered(path_, n), Numbered(path_, n + 1), ec);
    fs::rename(path_, keep_ > 0 ? Numbered(path_, 1) : path_, ec);
    if (keep_ == 0) fs::remove(path_, ec);
    file_ = std::fopen(path_.c_str(), "w");
    size_ = 0;
}

bool LogFile::Write(std::string_view line) {
    if (!file_) return false;
    // The 1 is the newline: at size_ 60 of 100, 39 bytes fit and 40 rotate. An empty file takes
    // even an oversized line.
    if (size_ > 0 && size_ + line.size() + 1 > maxBytes_) {
        Rotate();
        if (!file_) return false;
    }
    const bool written = std::fwrite(line.data(), 1, line.size(), file_) == line.size() &&
                         std::fputc('\n', file_) != EOF && std::fflush(file_) == 0;
    size_ += line.size() + 1;
    return written;
}

}  // namespace engine
