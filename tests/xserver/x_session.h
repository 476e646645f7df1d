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

namespace engine {
class Node;
class World;
}  // namespace engine

namespace xtest {

// DS_BINARY_DIR/tmp/NAME, emptied, with an empty "game" folder in it for the game's data.
std::filesystem::path FreshFolder(const std::string& name);
// Where the centre of the node is drawn in an output of that size, by the renderer's rules.
SDL_Point DrawnCentre(engine::World& world, const engine::Node& node, int width, int height);

// A program running beside the test; ended with SIGKILL if still running when destroyed.
class ChildProcess {
  public:
    ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& log);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Running();
    void Signal(int signal);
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
// The left button pressed at the first point, slid through the others a moment apart and
// let go at the last, through the X server's pointer.
bool Drag(unsigned long window, const std::vector<SDL_Point>& points);

}  // namespace xtest
