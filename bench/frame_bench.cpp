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
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "boot/game_loader.h"
#include "core/app_delegate.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/world.h"
#include "frontend/canvas.h"
#include "frontend/frontend.h"
#include "frontend/scene_renderer.h"
#include "frontend/text_cache.h"
#include "model/idle_item_data.h"
#include "model/idle_resources.h"
#include "model/product_data.h"
#include "model/resources_data.h"
#include "platform/ad_network.h"
#include "platform/ad_network_fake.h"
#include "platform/local_services.h"
#include "platform/settings.h"
#include "scene/playfield.h"
#include "screens/panel_template_registry.h"
#include "screens/ui_manager.h"
#include "services/ad_viewer.h"
#include "services/firebase_manager.h"
#include "services/mobile_ads_manager.h"
#include "services/tenjin_manager.h"
#include "store/database_manager.h"
#include "store/idle_my_item.h"

namespace {

constexpr int kFloors = 25;
constexpr double kFrame = 1.0 / 60.0;

// One game on a scratch data folder, started and stopped as the binary does.
class LateGame {
  public:
    explicit LateGame(std::filesystem::path packaged)
        : dir_(std::filesystem::temp_directory_path() / ("frame_bench_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        engine::Debug::SetSink({});
        engine::Application::Configure(
            {engine::Application::BuildVersion(), engine::Application::BuildIdentifier(), dir_, std::move(packaged)});
        engine::Random::Shared().Seed(7);
        Start();
        world_->Advance(4);  // the loader's three seconds
        Promote();
        Stop();
        Start();
        world_->Advance(7);
    }
    ~LateGame() {
        Stop();
        std::filesystem::remove_all(dir_);
    }
    engine::World& World() { return *world_; }

  private:
    void Start() {
        prefs_ = std::make_unique<engine::PreferenceStore>(dir_ / "preferences.json");
        engine::Prefs::Use(prefs_.get());
        platform::Settings::Reset();
        world_ = std::make_unique<engine::World>();
        services_ = std::make_unique<platform::LocalServices>(true);
        ads_ = std::make_unique<platform::FakeAdNetwork>(*world_);
        platform::AdNetwork::Use(ads_.get());
        playfield::RegisterScreenPanels(panels_);
        playfield::Build(*world_, panels_);
    }

    // The first floors unlocked at an automated level, each with its own creature.
    void Promote() {
        AppDelegate& hub = AppDelegate::sharedManager();
        hub.SetTutorialIndex(hub.tutorialEndIndex);
        const auto floors = IdleItemData::GetAllIdleItemForType(103);
        for (int i = 0; i < kFloors && i < static_cast<int>(floors.size()); ++i) {
            auto& floor = floors[static_cast<std::size_t>(i)];
            floor->myItem->item_my_level = 10;
            floor->myItem->UpdateDatabase();
            for (std::size_t k = 0; k < hub.allIdleItemData.size(); ++k)
                if (hub.allIdleItemData[k] == floor) hub.selectedIdleItemDataIndex = static_cast<int>(k);
            ProductData::CreateProductInDatabase(2801 + i, false, 1, "");
        }
        if (static_cast<int>(floors.size()) > kFloors) {
            floors[kFloors]->myItem->item_my_level = 0;
            floors[kFloors]->myItem->UpdateDatabase();
        }
    }

    void Stop() {
        if (!world_) return;
        world_->Quit();
        world_.reset();
        platform::AdNetwork::Use(nullptr);
        ads_.reset();
        Tolvo::AdViewer::DestroyInstance();
        Tolvo::MobileAdsManager::DestroyInstance();
        Tolvo::FirebaseManager::DestroyInstance();
        Tolvo::GameLoader::loadCompleted = false;
        Tolvo::TenjinManager::initialized = false;
        IdleResources::destroyInstance();
        ResourcesData::DestroySharedManager();
        AppDelegate::DestroySharedManager();
        DatabaseManager::DestroySharedManager();
        services_.reset();
        engine::Prefs::Use(nullptr);
        prefs_.reset();
    }

    std::filesystem::path dir_;
    PanelTemplateRegistry panels_;
    std::unique_ptr<engine::PreferenceStore> prefs_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<platform::LocalServices> services_;
    std::unique_ptr<platform::FakeAdNetwork> ads_;
};

std::filesystem::path PackagedDir(const char* argv0) {
    if (const char* dir = std::getenv("DS_PACKAGED_DIR"); dir && *dir) return dir;
    return std::filesystem::absolute(argv0).parent_path().parent_path() / "packaged";
}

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
