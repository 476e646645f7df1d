/*
 * Connects the engine's log to a file and to an error stream. The constructor opens the file and
 * installs a sink that passes lines to Write, which stamps them for the file and filters them by
 * verbosity for the stream. The destructor takes the sink out again, so the object must outlive
 * the logging it serves.
 */
#include "app/log_routing.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <ostream>
#include <string>

namespace {

char LevelLetter(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Debug: return 'D';
        case engine::LogLevel::Info: return 'I';
        case engine::LogLevel::Warning: return 'W';
        case engine::LogLevel::Error: return 'E';
    }
    return '?';
}

// "2027-01-03 09:41:00.123 UTC"
std::string Stamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Keeps the part below a second: 1500123 ms since the epoch leaves 123.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(millis));
    return text;
}

bool ShownOnStderr(engine::LogLevel level, Verbosity verbosity) {
    switch (verbosity) {
        case Verbosity::Quiet: return level == engine::LogLevel::Error;
        // Relies on the enumerators of LogLevel being ordered by severity.
        case Verbosity::Normal: return level >= engine::LogLevel::Warning;
        case Verbosity::Verbose: return true;
    }
    return true;
}

}  // namespace

LogRouting::LogRouting(const std::filesystem::path& folder, Verbosity verbosity, std::ostream& err)
    : verbosity_(verbosity), err_(err) {
    if (!folder.empty()) {
        file_ = std::make_unique<engine::LogFile>(folder / "dragonshaft.log", kLogFileBytes, kOldLogFiles);
        // A file that cannot be opened does not stop the run; the stream still gets its lines.
        if (!file_->Open() && verbosity_ != Verbosity::Quiet)
            err_ << "dragonshaft: no log file: cannot write " << file_->Path().string() << '\n';
    }
    // The sink holds a bare pointer to this object, hence the reset in the destructor.
    engine::Debug::SetLevelSink([this](engine::LogLevel level, std::string_view line) { Write(level, line); });
}

LogRouting::~LogRouting() { engine::Debug::SetLevelSink({}); }

void LogRouting::Write(engine::LogLevel level, std::string_view line) {
    // Held across the stamp and both outputs, so lines from two threads neither mix nor land in
    // the file out of time order.
    const std::lock_guard lock(mutex_);
    if (file_) file_->Write(Stamp() + ' ' + LevelLetter(level) + ' ' + std::string(line));
    if (ShownOnStderr(level, verbosity_)) err_ << "dragonshaft: " << line << '\n';
}
