#pragma once
// The engine's debug log. Lines go to the installed sink; tests capture them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Debug {
  public:
    using Sink = std::function<void(std::string_view line)>;
    static void Log(std::string_view line);
    static void LogError(std::string_view line);  // prefixed "Error: "
    // Lines of the debug level, written many times a minute; dropped unless verbose is on.
    static void LogVerbose(std::string_view line);
    static void SetVerbose(bool on);
    static void SetSink(Sink sink);  // empty sink: lines are dropped
    static void EchoToStderr();      // the default for interactive runs
};

// Collects every line written while it lives, verbose ones too, and restores the previous
// sink and level after.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view needle) const;

  private:
    std::vector<std::string> lines_;
    Debug::Sink previous_;
    bool previousVerbose_;
};

}  // namespace engine
