/*
 * Routes each log line through one global sink and drops it while none is set. A capture swaps in
 * its own sink and turns verbose on, then puts both back, so nested captures must end in reverse
 * order.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace engine {

namespace {
Debug::Sink& CurrentSink() {
    // Built on first use, so logging works even during static initialisation.
    static Debug::Sink sink;
    return sink;
}
bool verbose = false;
}  // namespace

void Debug::Log(std::string_view line) {
    if (auto& sink = CurrentSink()) sink(line);
}

void Debug::LogError(std::string_view line) { Log("Error: " + std::string(line)); }

void Debug::LogVerbose(std::string_view line) {
    if (verbose) Log(line);
}

void Debug::SetVerbose(bool on) { verbose = on; }

void Debug::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void Debug::EchoToStderr() {
    // The precision is needed because a string_view need not end in a null character.
    SetSink([](std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); });
}

LogCapture::LogCapture() : previous_(CurrentSink()), previousVerbose_(verbose) {
    Debug::SetSink([this](std::string_view line) { lines_.emplace_back(line); });
    verbose = true;
}

LogCapture::~LogCapture() {
    Debug::SetSink(std::move(previous_));
    verbose = previousVerbose_;
}

bool LogCapture::Contains(std::string_view needle) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(needle) != std::string::npos; });
}

}  // namespace engine
