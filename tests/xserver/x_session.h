#pragma once
// The game's real window on an X server (started by scripts/xvfb-session.sh): the game as
// a child process, its window found and grabbed, real pointer events through xdotool, and
// closing the window the way a window manager asks.
#include <SDL.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../frontend/frame_image.h"

namespace xtest {

// A program running beside the test; ended with SIGKILL if still running when destroyed.
class ChildProcess {
  public:
    ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& log);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Running();
    // Its exit code, or nothing when it did not end in time (or died of a signal).
    std::optional<int> Wait(std::chrono::milliseconds limit);

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Runs a command to its end; its exit code, -1 when it could not run.
int Run(const std::vector<std::string>& argv);

class XDisplay {
  public:
    XDisplay();  // the server named by DISPLAY
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool Open() const { return display_ != nullptr; }
    // The first top-level window of that title, waiting for it to be shown.
    std::optional<unsigned long> FindWindow(const std::string& title, std::chrono::milliseconds limit);
    SDL_Rect Geometry(unsigned long window);  // inside the root window
    // What the window shows now, as ARGB8888.
    frametest::Surface Grab(unsigned long window);
    // The close button's message (WM_DELETE_WINDOW), as a window manager sends it.
    void RequestClose(unsigned long window);

  private:
    struct _XDisplay* display_ = nullptr;
};

// A left click at a point of the window through the X server's pointer (xdotool).
bool Click(unsigned long window, int x, int y);

}  // namespace xtest
