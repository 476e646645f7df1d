// The start-up load of the player record and the idle model, on the packaged game data:
// a fresh install (the files are copied first) and a save with every floor unlocked and
// holding a creature. Reports the process's peak resident memory as a counter.
//
//   load_user_info_bench [--packaged=DIR] [benchmark options]
// DIR defaults to the packaged folder of the build the binary belongs to.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/app_delegate.h"
#include "core/enums.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/prefs.h"
#include "engine/singletons.h"
#include "model/idle_item_data.h"
#include "model/product_data.h"
#include "store/idle_item.h"
#include "store/idle_my_item.h"
#include "store/product_info.h"

namespace fs = std::filesystem;

namespace {

fs::path g_packaged;

// A private data folder, preference store and device clock for one benchmark.
class Sandbox {
  public:
    Sandbox()
        : root_(fs::temp_directory_path() / ("ds_load_bench_" + std::to_string(::getpid()))), clock_(1750000000.0) {
        fs::remove_all(root_);
        fs::create_directories(Data());
        prefs_ = std::make_unique<engine::PreferenceStore>(root_ / "prefs.json");
        engine::Prefs::Use(prefs_.get());
        engine::DeviceClock::Use(&clock_);
        engine::Application::Configure({"1.0", "com.tolvo.dragonshaft", Data(), g_packaged});
        engine::Singletons::ForgetAll();
    }
    ~Sandbox() {
        engine::Singletons::ForgetAll();
        engine::DeviceClock::Use(nullptr);
        engine::Prefs::Use(nullptr);
        fs::remove_all(root_);
    }
    fs::path Data() const { return root_ / "data"; }
    // Back to a device that never ran the game.
    void Uninstall() {
        engine::Singletons::ForgetAll();
        fs::remove_all(Data());
        fs::create_directories(Data());
        prefs_->DeleteAll();
    }

  private:
    fs::path root_;
    engine::VirtualDeviceClock clock_;
    std::unique_ptr<engine::PreferenceStore> prefs_;
};

void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_LoadUserInfo_FreshInstall(benchmark::State& state) {
    Sandbox sandbox;
    for (auto _ : state) {
        state.PauseTiming();
        sandbox.Uninstall();
        state.ResumeTiming();
        AppDelegate::sharedManager().LoadUserInfo(true);
        benchmark::DoNotOptimize(AppDelegate::sharedManager().allIdleItemData.data());
    }
    state.counters["stations"] = static_cast<double>(AppDelegate::sharedManager().allIdleItemData.size());
    ReportPeakMemory(state);
}

// Unlocks every floor at level 25 and places a creature on each, as long as creatures last.
void UnlockEveryFloor() {
    AppDelegate& hub = AppDelegate::sharedManager();
    for (std::size_t i = 0; i < hub.allIdleItemData.size(); ++i) {
        const auto& item = hub.allIdleItemData[i];
        if (item->itemInfo->item_type != static_cast<int>(type::typeCell)) continue;
        item->myItem->item_my_level = 25;
        item->myItem->box_cash = "123456";
        item->myItem->UpdateDatabase();
        const auto& offered = ProductData::GetAllNotBuyProduct();
        if (offered.empty()) continue;
        hub.selectedIdleItemDataIndex = static_cast<int>(i);
        ProductData::CreateProductInDatabase(offered.front()->productid, false, 1, "");
    }
}

void BM_LoadUserInfo_EveryFloorUnlocked(benchmark::State& state) {
    Sandbox sandbox;
    AppDelegate::sharedManager().LoadUserInfo(true);
    UnlockEveryFloor();
    for (auto _ : state) {
        state.PauseTiming();
        engine::Singletons::ForgetAll();
        state.ResumeTiming();
        AppDelegate::sharedManager().LoadUserInfo(false);
        benchmark::DoNotOptimize(AppDelegate::sharedManager().allIdleItemData.data());
    }
    const AppDelegate& hub = AppDelegate::sharedManager();
    state.counters["stations"] = static_cast<double>(hub.allIdleItemData.size());
    state.counters["creatures"] = static_cast<double>(hub.allProductData.size());
    ReportPeakMemory(state);
}

BENCHMARK(BM_LoadUserInfo_FreshInstall)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadUserInfo_EveryFloorUnlocked)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    g_packaged = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "packaged";
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        constexpr const char* option = "--packaged=";
        if (std::strncmp(argv[i], option, std::strlen(option)) == 0)
            g_packaged = argv[i] + std::strlen(option);
        else
            rest.push_back(argv[i]);
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
