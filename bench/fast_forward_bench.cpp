// How fast the real game runs headless: automated saves of 1, 5, 10 and 25 floors, each
// played for one game day with `wait 86400`, the data folder on the ordinary disk beside
// the binary. Prints game-seconds per wall-second against the goal of 1,000,000x, the cost
// per game-second and per floor (which should not grow with floors), and the store's
// commits per game-second; then one wait of thirty days at 25 floors against 3 seconds.
//
//   fast_forward_bench [benchmark flags]
//
// The saves are built first, in process, by a bot that plays the new-game script's
// tutorial through the automation commands, then presses the playfield's buttons with the
// cash each purchase needs put into the wallet; the packaged data comes from
// $DS_PACKAGED_DIR, else ../packaged beside the binary.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/automation_runner.h"
#include "app/game_session.h"
#include "chain/content_item.h"
#include "chain/scroll_view_manager.h"
#include "chain/top_cell_manager.h"
#include "core/clicker_calculation.h"
#include "core/enums.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "model/idle_item_data.h"
#include "model/idle_resources.h"
#include "store/database_manager.h"
#include "store/idle_my_item.h"

namespace fs = std::filesystem;

namespace {

constexpr double kGameDay = 86400;
constexpr double kGoal = 1'000'000;  // game-seconds per wall-second
constexpr double kMonth = 30 * kGameDay;
constexpr int kMonthFloors = 25;
constexpr double kMonthGoal = 3;  // wall-seconds
const int kFloorCounts[] = {1, 5, 10, 25};

fs::path g_packaged, g_folder;

// One game on a data folder, driven by automation commands.
class Game {
  public:
    explicit Game(const fs::path& data) : session_({data, g_packaged, 1, true}), runner_(session_) { session_.Start(); }
    void Must(const std::string& line) {
        const auto answer = runner_.Execute(line);
        if (!answer.is_null() && !answer.value("ok", false))
            throw std::runtime_error("bench save: " + line + " -> " + answer.dump());
    }
    std::uint64_t Commits() const {
        std::uint64_t commits = 0;
        if (auto* db = DatabaseManager::Instance.get())
            for (const auto& connection : {db->databaseDocument, db->databaseBinary})
                if (connection) commits += connection->Commits();
        return commits;
    }
    engine::World& World() { return session_.World(); }

    // What a player's tap on the node's button does, wherever the shaft is scrolled to.
    bool Press(const std::string& path) {
        engine::Node* node = World().Find(path);
        if (!node || !node->ActiveInHierarchy()) return false;
        if (auto* button = node->GetComponent<engine::Button>()) return button->Click();
        if (auto* tappable = node->GetComponent<engine::Clickable>()) return tappable->Tap();
        return false;
    }

  private:
    GameSession session_;
    AutomationRunner runner_;
};

std::string FloorPath(std::size_t index, const char* part) {
    const auto& floors = ScrollViewManager::SharedManager()->myContents;
    return "Playfield/Shaft/Floors/" + floors.at(index)->GetNode().Name() + "/" + part;
}

int FloorLevel(std::size_t index) { return ScrollViewManager::SharedManager()->myContents.at(index)->Level(); }

bool StationsRunByThemselves() {
    auto* top = TopCellManager::SharedManager();
    return top->storageData->myItem->item_my_level >= top->automationStartLevel &&
           top->wareHouseData->myItem->item_my_level >= top->automationStartLevel;
}

// The new-game script to the point where the first floor works by itself.
void PlayTheTutorialStart(Game& game) {
    std::ifstream in(fs::path(DS_SOURCE_DIR) / "tests" / "e2e" / "new_game_to_floor_five.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# Tutorial: the first floor mines by itself now", 0) == 0) break;
        game.Must(line);
    }
}

// The cash a purchase needs, put into the player's wallet as a reward would pay it: the
// bench builds big saves without days of play, and buys everything through the buttons.
void CashFor(const BigNumber& price) {
    constexpr int kCash = static_cast<int>(ResourceIndex::cashIndex);
    auto& wallet = IdleResources::getInstance();
    const BigNumber cash = wallet.amountOfIdleResource(kCash);
    if (ClickerCalculation::isSmaller(cash, price))
        wallet.addResource(kCash, ClickerCalculation::subtraction(price, cash));
}

// Levels the storage and the warehouse until the elevator and the cart run by themselves.
void AutomateTheStations(Game& game) {
    auto* top = TopCellManager::SharedManager();
    for (int round = 0; !StationsRunByThemselves(); ++round) {
        if (round > 100) throw std::runtime_error("bench save: the stations never ran by themselves");
        CashFor(top->storageData->GetLevelUpPrice(1));
        game.Press("Playfield/MenuStrip/BtnStorageLevelUp");
        CashFor(top->wareHouseData->GetLevelUpPrice(1));
        game.Press("Playfield/MenuStrip/BtnWareHouseLevelUp");
        game.Must("wait 1");
    }
}

// Unlocks the next floor, buys its creature and levels it up until it works by itself.
void AddAutomatedFloor(Game& game, std::size_t index) {
    const auto fail = [index](const char* what) {
        return std::runtime_error("bench save: floor " + std::to_string(index + 1) + " " + what);
    };
    ContentItem& floor = *ScrollViewManager::SharedManager()->myContents.at(index);
    CashFor(floor.currentUnlockPrice);
    if (!game.Press(FloorPath(index, "UnlockButtons/BtnUnlock"))) throw fail("has no unlock button");
    game.Must("wait 1");
    if (FloorLevel(index) < 1) throw fail("stays locked");
    if (!game.Press(FloorPath(index, "Container/BtnBuy"))) throw fail("has no shop button");
    game.Must("wait 1");
    if (!game.Press("Playfield/UiCanvas/PanelDragon/Window/Scroller/Content/Cell0/BtnBuy"))
        throw fail("got no creature");
    game.Must("wait 1");
    for (int tries = 0; FloorLevel(index) < floor.automationLevel; ++tries) {
        if (tries > 100) throw fail("never works by itself");
        CashFor(floor.myIdleItemData->GetLevelUpPrice(1));
        game.Press(FloorPath(index, "Container/BtnLevelUp"));
        game.Must("wait 1");
    }
    game.Press(FloorPath(index, "Container/DragonHolder/Dragon"));  // its first trip
}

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
    Game game(work);
    PlayTheTutorialStart(game);
    AutomateTheStations(game);
    std::size_t built = 1;
    for (int floors : kFloorCounts) {
        for (; built < static_cast<std::size_t>(floors); ++built) AddAutomatedFloor(game, built);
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
};
std::map<int, Row> g_rows;

// Plays `seconds` in one wait on a copy of the save of `floors` floors.
Row PlayFor(benchmark::State& state, int floors, double seconds) {
    const fs::path run = g_folder / ("run_" + std::to_string(floors));
    Row row;
    for (auto _ : state) {
        state.PauseTiming();
        CopyFolder(SaveFolder(floors), run);
        Game game(run);
        game.Must("wait 0.02");  // the save is read in the first frame
        const auto commits = game.Commits();
        const auto frames = game.World().Clock().FrameCount();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        game.Must("wait " + std::to_string(seconds));
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        row.gamePerWall = seconds / wall;
        row.commitsPerGameSecond = static_cast<double>(game.Commits() - commits) / seconds;
        row.framesPerGameSecond = static_cast<double>(game.World().Clock().FrameCount() - frames) / seconds;
        game.Must("quit");
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] = row.gamePerWall;
    state.counters["commits_per_game_s"] = row.commitsPerGameSecond;
    state.counters["frames_per_game_s"] = row.framesPerGameSecond;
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
    std::printf("%6s %18s %12s %8s %14s %22s %15s %15s\n", "floors", "game-s per wall-s", "vs 1,000,000x", "verdict",
                "us per game-s", "cost / 1 floor (<= N)", "frames/game-s", "commits/game-s");
    const double one = g_rows.count(1) ? 1e6 / g_rows[1].gamePerWall : 0;
    for (const auto& [floors, row] : g_rows) {
        const double cost = 1e6 / row.gamePerWall;
        const double growth = one > 0 ? cost / one : 0;
        std::printf("%6d %18.0f %11.2fx %8s %14.2f %14.2f %7s %15.2f %15.4f\n", floors, row.gamePerWall,
                    row.gamePerWall / kGoal, row.gamePerWall >= kGoal ? "meets" : "MISSES", cost, growth,
                    growth <= floors ? "linear" : "MORE", row.framesPerGameSecond, row.commitsPerGameSecond);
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
