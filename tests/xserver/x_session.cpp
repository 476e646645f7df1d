/*
 * Starts programs as child processes and talks to an X server, so that tests can drive a real
 * window from outside. Spawn launches both the long-lived ChildProcess and the short xdotool
 * commands that Run waits for. A test finds a window id through XDisplay, then hands that id to
 * Geometry, Grab, Click, Drag or RequestClose. Pointer input goes through a separate xdotool
 * process, while window queries and the close message use the XDisplay's own connection, which
 * must have opened first.
 */
#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "frontend/scene_map.h"

extern char** environ;

namespace xtest {

namespace {

// The program is looked up on PATH unless its name holds a slash. Without a log the child inherits
// the test's output. Returns -1 when the spawn fails.
pid_t Spawn(const std::vector<std::string>& argv, const std::filesystem::path* log) {
    std::vector<char*> args;
    // These pointers borrow from argv, which outlives the spawn call; the list must end in a null
    // pointer.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (log) {
        posix_spawn_file_actions_addopen(&actions, 1, log->c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        // File actions run in the order added, so stderr is copied from stdout only after stdout
        // is the log.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Decodes a raw waitpid status: a child that returned 1 gives 1, one killed by SIGKILL gives
// nothing.
std::optional<int> ExitCode(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return std::nullopt;
}

Display* X(struct _XDisplay* d) { return reinterpret_cast<Display*>(d); }

}  // namespace

std::filesystem::path FreshFolder(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(DS_BINARY_DIR) / "tmp" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "game");
    return dir;
}

// Takes the middle of the node's local rectangle and then maps it to pixels, cutting off
// fractions: 10.8 becomes 10.
SDL_Point DrawnCentre(engine::World& world, const engine::Node& node, int width, int height) {
    const frontend::MappedNode placed = frontend::SceneMap(world, width, height).Place(node);
    const frontend::LocalRect& r = placed.placed.rect;
    const frontend::Point c = placed.placed.toPixels.Apply({(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2});
    return {static_cast<int>(c.x), static_cast<int>(c.y)};
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& log)
    : pid_(Spawn(argv, &log)) {}

ChildProcess::~ChildProcess() {
    if (Running()) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

// Also collects the child's exit status without blocking. A status can be collected only once, so
// it is kept in status_; after that the pid may belong to another process and must not be waited
// on or signalled.
bool ChildProcess::Running() {
    if (pid_ <= 0 || status_) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
        return false;
    }
    return true;
}

void ChildProcess::Signal(int signal) {
    if (Running()) ::kill(pid_, signal);
}

// Polls every 20 ms. A child that never started counts as not running, so this returns nothing at
// once instead of using up the limit.
std::optional<int> ChildProcess::Wait(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (Running() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!status_) return std::nullopt;
    return ExitCode(*status_);
}

int Run(const std::vector<std::string>& argv) {
    const pid_t pid = Spawn(argv, nullptr);
    if (pid <= 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return ExitCode(status).value_or(-1);
}

XDisplay::XDisplay() : display_(reinterpret_cast<struct _XDisplay*>(XOpenDisplay(nullptr))) {}

XDisplay::~XDisplay() {
    if (display_) XCloseDisplay(X(display_));
}

// Looks at least once, even with a zero limit, and then every 50 ms. Only direct children of the
// root window are searched, and the title must match exactly.
std::optional<unsigned long> XDisplay::FindWindow(const std::string& title, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    do {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        std::optional<unsigned long> found;
        if (XQueryTree(X(display_), DefaultRootWindow(X(display_)), &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count && !found; ++i) {
                char* name = nullptr;
                XWindowAttributes attributes{};
                if (XFetchName(X(display_), children[i], &name) && name) {
                    if (title == name && XGetWindowAttributes(X(display_), children[i], &attributes) &&
                        attributes.map_state == IsViewable)
                        found = children[i];
                    XFree(name);
                }
            }
            if (children) XFree(children);
        }
        if (found) return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < end);
    return std::nullopt;
}

SDL_Rect XDisplay::Geometry(unsigned long window) {
    XWindowAttributes a{};
    XGetWindowAttributes(X(display_), window, &a);
    return {a.x, a.y, a.width, a.height};
}

// Gives null when the server returns no image. The caller owns the surface.
frametest::Surface XDisplay::Grab(unsigned long window) {
    const SDL_Rect g = Geometry(window);
    XImage* image = XGetImage(X(display_), window, 0, 0, static_cast<unsigned>(g.w), static_cast<unsigned>(g.h),
                              AllPlanes, ZPixmap);
    if (!image) return nullptr;
    frametest::Surface shot(SDL_CreateRGBSurfaceWithFormat(0, g.w, g.h, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < g.h; ++y) {
        // Rows are stepped by pitch, in bytes, because a row may be padded beyond its pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
        // Keeps the low 24 colour bits and sets alpha to opaque.
        for (int x = 0; x < g.w; ++x) row[x] = 0xFF000000u | (XGetPixel(image, x, y) & 0xFFFFFFu);
    }
    XDestroyImage(image);
    return shot;
}

void XDisplay::RequestClose(unsigned long window) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(X(display_), "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(X(display_), "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(X(display_), window, False, NoEventMask, &e);
    // XSendEvent only queues the request; without the flush it could stay in the client's buffer
    // while the test waits for the game to end.
    XFlush(X(display_));
}

bool Click(unsigned long window, int x, int y) {
    return Run({"xdotool", "mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y),
                "click", "1"}) == 0;
}

bool Drag(unsigned long window, const std::vector<SDL_Point>& points) {
    if (points.empty()) return false;
    const std::string id = std::to_string(window);
    std::vector<std::string> argv = {
        "xdotool",   "mousemove", "--window", id, std::to_string(points[0].x), std::to_string(points[0].y),
        "mousedown", "1"};
    for (const SDL_Point& p : points) {
        for (const char* word : {"sleep", "0.05", "mousemove", "--window"}) argv.emplace_back(word);
        argv.insert(argv.end(), {id, std::to_string(p.x), std::to_string(p.y)});
    }
    argv.insert(argv.end(), {"mouseup", "1"});
    return Run(argv) == 0;
}

}  // namespace xtest
