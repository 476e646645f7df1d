#pragma once
// Where the game's log goes while a run lasts: every line into a rotated log file, and to
// standard error what the player asked for: warnings and errors, everything with
// --verbose, only errors with --quiet.
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <mutex>

#include "engine/log.h"
#include "engine/log_file.h"

enum class Verbosity { Quiet, Normal, Verbose };

inline constexpr std::uintmax_t kLogFileBytes = 1 << 20;
inline constexpr int kOldLogFiles = 3;

class LogRouting {
  public:
    // folder: where dragonshaft.log is kept; empty for no file.
    LogRouting(const std::filesystem::path& folder, Verbosity verbosity, std::ostream& err);
    ~LogRouting();
    LogRouting(const LogRouting&) = delete;
    LogRouting& operator=(const LogRouting&) = delete;

  private:
    void Write(engine::LogLevel level, std::string_view line);

    Verbosity verbosity_;
    std::ostream& err_;
    std::unique_ptr<engine::LogFile> file_;
    std::mutex mutex_;  // the sound thread may log too
};
