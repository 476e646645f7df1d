#include "engine/log.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace engine {

namespace {
Debug::Sink& CurrentSink() {
    static Debug::Sink sink;
    return sink;
}
}  // namespace

void Debug::Log(std::string_view line) {
    if (auto& sink = CurrentSink()) sink(line);
}

void Debug::LogError(std::string_view line) { Log("Error: " + std::string(line)); }

void Debug::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void Debug::EchoToStderr() {
    SetSink([](std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); });
}

LogCapture::LogCapture() : previous_(CurrentSink()) {
    Debug::SetSink([this](std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() { Debug::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view needle) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(needle) != std::string::npos; });
}

}  // namespace engine
