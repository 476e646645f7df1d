#pragma once
// The engine's log. Lines go to the installed sink with their level; tests capture them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Debug {
  public:
    using Sink = std::function<void(std::string_view line)>;
    using LevelSink = std::function<void(LogLevel level, std::string_view line)>;
    static void Log(std::string_view line);  // debug level: the game's chatter
    static void LogInfo(std::string_view line);
    static void LogWarning(std::string_view line);  // something the player should know
    static void LogError(std::string_view line);    // prefixed "Error: "
    // Lines of the debug level, written many times a minute; dropped unless verbose is on.
    static void LogVerbose(std::string_view line);
    static void SetVerbose(bool on);
    static bool Verbose();
    static void SetSink(Sink sink);  // every line whatever its level; empty sink: lines are dropped
    static void SetLevelSink(LevelSink sink);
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
    Debug::LevelSink previous_;
    bool previousVerbose_;
};

}  // namespace engine
