#pragma once
// The real game binary run headless on a data folder, as a player's machine runs it: a
// script of automation commands in, its answers, its standard error and its exit out;
// optionally under strace. And what a data folder holds, read from its files.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace drill {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;                 // -1 when ended by a signal
    std::optional<int> signal;         // the signal that ended it
    std::vector<std::string> answers;  // one JSON line each
    std::string err;
};

struct GameRun {
    fs::path dataDir;
    std::vector<std::string> script;
    std::vector<std::string> options;  // after "headless --data-dir ... --seed 1"
    std::string wrapper;               // a command the game runs under (strace ...), or empty
    fs::path workDir = {};             // where the script and the output go; empty: beside the data folder
};

// The real game headless on a data folder, answering commands from a pipe as they are
// sent, as a program driving it does; ended with SIGKILL if still running when destroyed.
class LiveGame {
  public:
    LiveGame(const fs::path& dataDir, const fs::path& errFile);
    ~LiveGame();
    LiveGame(const LiveGame&) = delete;
    LiveGame& operator=(const LiveGame&) = delete;

    void Send(const std::string& line);
    // The next answer line, or nothing when none came within 30 s or the game ended.
    std::optional<std::string> Answer();
    void Signal(int signal);
    // How it ended, within 30 s (exitCode -1 and no signal when it did not end).
    Outcome Wait();

  private:
    int pid_ = -1;
    int in_ = -1, out_ = -1;
    std::string pending_;
    fs::path errFile_;
};

// The game binary of this build (the sanitizer build in its own tree).
fs::path GameBinary();
Outcome RunGame(const GameRun& run);

// A fresh folder under the build's temporary folder, named for the running test.
fs::path TestFolder(const std::string& name);
void CopyFolder(const fs::path& from, const fs::path& to);
std::string ReadFile(const fs::path& file);

// "ok", or SQLite's integrity verdict; opening rolls back what a kill left unfinished, as
// the game's own opening would.
std::string IntegrityCheck(const fs::path& database);
// The first column of each row of a query, joined by ";".
std::string Query(const fs::path& database, const std::string& sql);

// Whether strace can trace and inject here (it needs ptrace).
bool StraceWorks();
// How a command runs the game under strace. LeakSanitizer cannot work under a tracer, so
// the sanitizer build leaves leaks to the runs that are not traced.
constexpr const char* kStrace = "env ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" strace";

// One line of strace's output, "PID name(args) = result".
struct TracedCall {
    std::string pid, name;
    std::string args;  // from after the "(" to the end of the line
    std::string text;  // the whole line
};
std::vector<TracedCall> ReadTrace(const fs::path& traceFile);

}  // namespace drill
