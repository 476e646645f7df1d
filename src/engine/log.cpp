/*
 * Sends log lines to one process-wide sink and drops them while none is set. Both sink setters
 * fill the same slot, so each replaces what the other installed. LogCapture borrows that slot and
 * the verbose flag, so nested captures must end in reverse order.
 */
#include "engine/log.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
// Built on first use, so logging during static initialisation finds a constructed sink.
Debug::LevelSink& CurrentSink() {
    static Debug::LevelSink sink;
    return sink;
}
bool verbose = false;

void Write(LogLevel level, std::string_view line) {
    if (auto& sink = CurrentSink()) sink(level, line);
}
}  // namespace

void Debug::Log(std::string_view line) { Write(LogLevel::Debug, line); }

void Debug::LogInfo(std::string_view line) { Write(LogLevel::Info, line); }

void Debug::LogWarning(std::string_view line) { Write(LogLevel::Warning, line); }

void Debug::LogError(std::string_view line) { Write(LogLevel::Error, "Error: " + std::string(line)); }

void Debug::LogVerbose(std::string_view line) {
    if (verbose) Write(LogLevel::Debug, line);
}

void Debug::SetVerbose(bool on) { verbose = on; }

bool Debug::Verbose() { return verbose; }

void Debug::SetSink(Sink sink) {
    // Wrapped, an empty function would look like a set sink and throw std::bad_function_call at
    // the first line.
    if (!sink) {
        CurrentSink() = {};
        return;
    }
    CurrentSink() = [sink = std::move(sink)](LogLevel, std::string_view line) { sink(line); };
}

void Debug::SetLevelSink(LevelSink sink) { CurrentSink() = std::move(sink); }

LogCapture::LogCapture() : previous_(CurrentSink()), previousVerbose_(verbose) {
    Debug::SetSink([this](std::string_view line) { lines_.emplace_back(line); });
    verbose = true;
}

LogCapture::~LogCapture() {
    CurrentSink() = std::move(previous_);
    verbose = previousVerbose_;
}

bool LogCapture::Contains(std::string_view needle) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(needle) != std::string::npos; });
}

}  // namespace engine
