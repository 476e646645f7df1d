// How fast the real game runs headless: automated saves of 1, 5, 10 and 25 floors, each
// played for one game day with `wait 86400`, the data folder on the ordinary disk beside
// the binary. Prints game-seconds per wall-second against the goal of 1,000,000x, the cost
// per game-second and per floor (which should not grow with floors), the store's commits
// and the heap allocations per game-second; then one wait of thirty days at 25 floors
// against 3 seconds.
//
//   fast_forward_bench [benchmark flags]
//
// The saves are built first, in process, as automated floors (tests/app/automated_floors.h);
// the packaged data comes from $DS_PACKAGED_DIR, else ../packaged beside the binary.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <new>
#include <optional>
#include <string>

#include "automated_floors.h"
#include "engine/log.h"
#include "engine/world.h"

namespace fs = std::filesystem;

// Every heap allocation of the process, counted: the bench's own global operator new.
namespace {
std::atomic<std::uint64_t> g_allocations{0};
void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
}  // namespace
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr double kGameDay = 86400;
constexpr double kGoal = 1'000'000;  // game-seconds per wall-second
constexpr double kMonth = 30 * kGameDay;
constexpr int kMonthFloors = 25;
constexpr double kMonthGoal = 3;  // wall-seconds
const int kFloorCounts[] = {1, 5, 10, 25};

fs::path g_packaged, g_folder;

fs::path SaveFolder(int floors) { return g_folder / ("save_" + std::to_string(floors)); }

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

// Every save, built in one game that grows from one floor to the most, kept at each size.
void BuildSaves() {
    const fs::path work = g_folder / "building";
    fs::remove_all(work);
    fs::create_directories(work);
    AutomatedFloors game({work, g_packaged, 1, true});
    game.PlayTheStart();
    for (int floors : kFloorCounts) {
        game.GrowTo(floors);
        game.Must("quit");
        CopyFolder(work, SaveFolder(floors));
        game.Must("restart");
        game.Must("wait 4");  // the loading panel's three seconds
    }
}

struct Row {
    double gamePerWall = 0;
    double commitsPerGameSecond = 0;
    double framesPerGameSecond = 0;
    double allocationsPerGameSecond = 0;
};
std::map<int, Row> g_rows;

// Plays `seconds` in one wait on a copy of the save of `floors` floors.
Row PlayFor(benchmark::State& state, int floors, double seconds) {
    const fs::path run = g_folder / ("run_" + std::to_string(floors));
    Row row;
    for (auto _ : state) {
        state.PauseTiming();
        CopyFolder(SaveFolder(floors), run);
        AutomatedFloors game({run, g_packaged, 1, true});
        game.Must("wait 0.02");  // the save is read in the first frame
        const auto commits = game.Commits();
        const auto frames = game.Session().World().Clock().FrameCount();
        const auto allocations = g_allocations.load();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        game.Must("wait " + std::to_string(seconds));
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const auto allocated = g_allocations.load() - allocations;
        state.PauseTiming();
        row.gamePerWall = seconds / wall;
        row.allocationsPerGameSecond = static_cast<double>(allocated) / seconds;
        row.commitsPerGameSecond = static_cast<double>(game.Commits() - commits) / seconds;
        row.framesPerGameSecond = static_cast<double>(game.Session().World().Clock().FrameCount() - frames) / seconds;
        game.Must("quit");
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] = row.gamePerWall;
    state.counters["commits_per_game_s"] = row.commitsPerGameSecond;
    state.counters["frames_per_game_s"] = row.framesPerGameSecond;
    state.counters["allocations_per_game_s"] = row.allocationsPerGameSecond;
    return row;
}

void GameDay(benchmark::State& state) {
    const int floors = static_cast<int>(state.range(0));
    g_rows[floors] = PlayFor(state, floors, kGameDay);
}
BENCHMARK(GameDay)->Arg(1)->Arg(5)->Arg(10)->Arg(25)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

std::optional<Row> g_month;

void ThirtyDays(benchmark::State& state) { g_month = PlayFor(state, kMonthFloors, kMonth); }
BENCHMARK(ThirtyDays)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void PrintReport() {
    std::printf("\nOne game day (wait 86400) headless, data folder %s\n", g_folder.c_str());
    std::printf("%6s %18s %12s %8s %14s %22s %15s %15s %15s\n", "floors", "game-s per wall-s", "vs 1,000,000x",
                "verdict", "us per game-s", "cost / 1 floor (<= N)", "frames/game-s", "commits/game-s",
                "allocs/game-s");
    const double one = g_rows.count(1) ? 1e6 / g_rows[1].gamePerWall : 0;
    for (const auto& [floors, row] : g_rows) {
        const double cost = 1e6 / row.gamePerWall;
        const double growth = one > 0 ? cost / one : 0;
        std::printf("%6d %18.0f %11.2fx %8s %14.2f %14.2f %7s %15.2f %15.4f %15.2f\n", floors, row.gamePerWall,
                    row.gamePerWall / kGoal, row.gamePerWall >= kGoal ? "meets" : "MISSES", cost, growth,
                    growth <= floors ? "linear" : "MORE", row.framesPerGameSecond, row.commitsPerGameSecond,
                    row.allocationsPerGameSecond);
    }
    if (g_month) {
        const double wall = kMonth / g_month->gamePerWall;
        std::printf(
            "\nThirty days (wait %.0f) at %d floors: %.2f s wall, goal under %.0f s: %s (%.0f game-s per wall-s)\n",
            kMonth, kMonthFloors, wall, kMonthGoal, wall < kMonthGoal ? "meets" : "MISSES", g_month->gamePerWall);
    }
}

fs::path PackagedDir(const char* argv0) {
    if (const char* dir = std::getenv("DS_PACKAGED_DIR"); dir && *dir) return dir;
    return fs::absolute(argv0).parent_path().parent_path() / "packaged";
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    engine::Debug::SetSink({});
    g_packaged = PackagedDir(argv[0]);
    g_folder = fs::absolute(argv[0]).parent_path() / "fast_forward_data";
    BuildSaves();
    benchmark::RunSpecifiedBenchmarks();
    PrintReport();
    benchmark::Shutdown();
    return 0;
}
