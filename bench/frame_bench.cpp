// CPU time of one frame of a late-game playfield: 25 unlocked floors, every creature
// working by itself, nothing opened. Game logic (World::Tick without drawing) and drawing
// (the software renderer) are measured apart; drawing as a steady frame (only what changed
// is painted) and as a full redraw (every pixel painted), each beside its goal.
//
//   frame_bench [--png FILE] [benchmark flags]
//
// The packaged data comes from $DS_PACKAGED_DIR, else ../packaged beside the binary.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/world.h"
#include "frontend/canvas.h"
#include "frontend/frontend.h"
#include "frontend/scene_renderer.h"
#include "frontend/text_cache.h"
#include "support/late_game.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

LateGame* game = nullptr;

void GameLogic(benchmark::State& state) {
    engine::World& world = game->World();
    world.SetDrawHook({});
    for (auto _ : state) world.Tick(kFrame);
}

// Drawing at a given output size: the reference 1080 x 1920 and a half-size window.
void Drawing(benchmark::State& state, bool retained) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    TTF_Init();
    {
        frontend::Canvas canvas(renderer);
        frontend::TextCache text(renderer, frontend::TextCache::DefaultFontFile());
        frontend::SceneRenderer scene(canvas, text);
        scene.SetRetained(retained);
        engine::World& world = game->World();
        scene.Draw(world);  // the first frame is always whole
        double painted = 0;
        for (auto _ : state) {
            state.PauseTiming();
            world.Tick(kFrame);  // the next frame's state, not counted as drawing
            state.ResumeTiming();
            scene.Draw(world);
            SDL_RenderPresent(renderer);
            painted += static_cast<double>(scene.PaintedPixels());
        }
        state.counters["painted_share"] =
            painted / static_cast<double>(state.iterations()) / (static_cast<double>(width) * height);
    }
    TTF_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

BENCHMARK(GameLogic)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
void SteadyFrame(benchmark::State& state) { Drawing(state, true); }
void FullRedraw(benchmark::State& state) { Drawing(state, false); }

BENCHMARK(SteadyFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(FullRedraw)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The console table, then each drawing figure beside its goal.
class GoalReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            const double goal = name.rfind("SteadyFrame", 0) == 0 ? 2.0 : name.rfind("FullRedraw", 0) == 0 ? 8.0 : 0;
            if (goal == 0 || run.run_type != Run::RT_Iteration) continue;
            const double ms = run.GetAdjustedCPUTime();
            goals_ << name << ": " << ms << " ms CPU a frame, goal < " << goal
                   << " ms: " << (ms < goal ? "met" : "MISSED") << '\n';
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        GetOutputStream() << '\n' << goals_.str();
    }

  private:
    std::ostringstream goals_;
};

}  // namespace

int main(int argc, char** argv) {
    std::string png;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--png") == 0) {
            png = argv[i + 1];
            for (int j = i; j + 2 <= argc; ++j) argv[j] = argv[j + 2];
            argc -= 2;
            break;
        }
    }
    benchmark::Initialize(&argc, argv);
    LateGame late(PackagedDir(argv[0]));
    game = &late;
    if (!png.empty()) {
        frontend::RenderToPng(late.World(), png);
        std::cout << "wrote " << png << '\n';
    }
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    game = nullptr;
    return 0;
}
