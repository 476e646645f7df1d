// The real window, on whatever X server DISPLAY names, playing the late game for a fixed
// number of frames: CPU per frame and the cores used at 60 frames a second, peak memory,
// and the time from starting the game on its save to the first presented frame, each
// beside its goal. bench/run_window_bench.sh runs it on a virtual X server of its own.
//
//   window_bench [FRAMES]          (default 900: 15 seconds)
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/world.h"
#include "frontend/frontend.h"
#include "support/late_game.h"

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Line(const char* what, double value, const char* unit, double goal, const char* goalText) {
    std::printf("%-28s %9.2f %-3s goal %s: %s\n", what, value, unit, goalText, value < goal ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(120, std::atoi(argv[1])) : 900;
    if (!frontend::HasDisplay()) {
        std::fprintf(stderr, "window_bench: no display (run bench/run_window_bench.sh)\n");
        return 1;
    }
    LateGame late(PackagedDir(argv[0]));
    late.Stop();

    // Measured from the loader's frames on: the steady part starts once it is gone.
    const int steadyFrom = std::min(frames / 2, 300);
    Clock::time_point steadyStart{}, end{};
    double steadyCpu = 0, endCpu = 0;
    std::optional<Clock::time_point> first;
    Clock::time_point previous{};
    double longest = 0;  // ms between two presented frames, after the loader
    frontend::WindowStats stats;
    frontend::WindowOptions options;
    options.frameLimit = frames;
    options.stats = &stats;
    options.onPresent = [&](int frame) {
        if (!first) first = Clock::now();
        const Clock::time_point now = Clock::now();
        if (frame > steadyFrom)
            longest = std::max(longest, std::chrono::duration<double, std::milli>(now - previous).count());
        previous = now;
        if (frame == steadyFrom) steadyStart = Clock::now(), steadyCpu = CpuSeconds();
        if (frame == frames) end = Clock::now(), endCpu = CpuSeconds();
    };
    const Clock::time_point start = Clock::now();
    late.Start();
    if (frontend::RunWindow(late.World(), options) != 0 || !first) return 1;

    const double wall = std::chrono::duration<double>(end - steadyStart).count();
    const double cpu = endCpu - steadyCpu;
    const int counted = frames - steadyFrom;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("window bench: %d frames with the %s renderer, %d measured after the loader\n", frames,
                stats.renderer.c_str(), counted);
    std::printf("%-28s %9.2f fps goal 60: %s\n", "frame rate", counted / wall,
                counted / wall > 58.5 && counted / wall < 61.5 ? "met" : "MISSED");
    std::printf("%-28s %9.2f ms\n", "CPU a frame", cpu / counted * 1000);
    std::printf("%-28s %9.2f ms (a stall in the game's frame costs frames)\n", "longest frame", longest);
    Line("cores in use", cpu / wall, "", 1.0, "< 1");
    Line("peak memory", static_cast<double>(usage.ru_maxrss) / 1024.0, "MB", 80, "< 80 MB");
    Line("start to first frame", std::chrono::duration<double, std::milli>(*first - start).count(), "ms", 150,
         "< 150 ms");
    return 0;
}
