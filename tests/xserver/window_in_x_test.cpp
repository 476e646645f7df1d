// The game in a real window on an X server: a tap through the X server's pointer lands on
// the button under it, the screen and the save show it, and closing the window saves and
// ends the game with exit code 0. Run under scripts/xvfb-session.sh.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "app/game_session.h"
#include "engine/world.h"
#include "frontend/screenshot.h"
#include "platform/screen.h"
#include "x_session.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kUnlock = "Playfield/Shaft/Floors/3/UnlockButtons/BtnUnlock";
constexpr std::uint64_t kSeed = 5;

// Where a node's centre is drawn in an output of that size, once the loader is gone:
// worked out on a headless game of its own by the renderer's rules.
SDL_Point DrawnCentre(const fs::path& scratch, const std::string& path, int width, int height) {
    platform::Screen::Set(static_cast<float>(width), static_cast<float>(height));
    GameSession session({scratch, DS_PACKAGED_DIR, kSeed, true});
    session.Start();
    session.Advance(4);
    const engine::Node* node = session.World().Find(path);
    if (!node) return {-1, -1};
    const SDL_Point centre = xtest::DrawnCentre(session.World(), *node, width, height);
    session.Quit();
    return centre;
}

// The saved game as the game itself reads it back (a moment's run loads it).
nlohmann::json SavedState(const fs::path& dataDir) {
    const std::string command = std::string(DS_BINARY_DIR) + "/dragonshaft headless --data-dir '" + dataDir.string() +
                                "' 2>/dev/null <<'EOF'\nwait 0.1\nstate\nEOF";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[8192];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    std::istringstream lines(out);
    std::string line, last;
    while (std::getline(lines, line)) last = line;
    return nlohmann::json::parse(last, nullptr, false);
}

// Share of pixels that differ between two grabs in a box around a point.
double ChangedShare(SDL_Surface* a, SDL_Surface* b, SDL_Point at, int half) {
    int changed = 0, all = 0;
    for (int y = std::max(0, at.y - half); y < std::min(a->h, at.y + half); ++y)
        for (int x = std::max(0, at.x - half); x < std::min(a->w, at.x + half); ++x) {
            const SDL_Color p = frametest::PixelAt(a, x, y), q = frametest::PixelAt(b, x, y);
            changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
            ++all;
        }
    return all ? static_cast<double>(changed) / all : 0;
}

TEST(WindowInX, ATapThroughTheXServerLandsAndClosingTheWindowSavesAndExitsCleanly) {
    xtest::XDisplay x;
    ASSERT_TRUE(x.Open()) << "no X server on DISPLAY (run under scripts/xvfb-session.sh)";
    const fs::path dir = xtest::FreshFolder("window_in_x");

    xtest::ChildProcess game({std::string(DS_BINARY_DIR) + "/dragonshaft", "play", "--data-dir",
                              (dir / "game").string(), "--seed", std::to_string(kSeed)},
                             dir / "game.log");
    const auto window = x.FindWindow("Dragonshaft", 20s);
    ASSERT_TRUE(window) << "no window; see " << dir / "game.log";
    const SDL_Rect size = x.Geometry(*window);
    const SDL_Point button = DrawnCentre(dir / "layout", kUnlock, size.w, size.h);
    ASSERT_GE(button.x, 0) << kUnlock << " not found";

    // The loader covers the first three seconds of game time; a slow build needs longer.
    std::this_thread::sleep_for(6s);
    const frametest::Surface before = x.Grab(*window);
    ASSERT_TRUE(before);
    frontend::SaveSurface(before.get(), dir / "before.png");
    ASSERT_TRUE(xtest::Click(*window, button.x, button.y));
    // The next frames show the tap's result; a few seconds allow a slow build.
    frametest::Surface after;
    double changed = 0;
    for (int i = 0; i < 40 && changed <= 0.3; ++i) {
        std::this_thread::sleep_for(100ms);
        after = x.Grab(*window);
        ASSERT_TRUE(after);
        changed = ChangedShare(before.get(), after.get(), button, size.w / 10);
    }
    frontend::SaveSurface(after.get(), dir / "after.png");
    EXPECT_GT(changed, 0.3) << "the unlock button's place should look different; see " << dir;

    x.RequestClose(*window);
    EXPECT_EQ(game.Wait(20s), 0) << "closing the window ends the game cleanly; see " << dir / "game.log";

    const nlohmann::json state = SavedState(dir / "game");
    ASSERT_TRUE(state.is_object() && state.contains("floors")) << state.dump();
    EXPECT_EQ(state.at("floors").at(0).value("level", -9), 1) << "the tapped floor was unlocked and saved";
    EXPECT_EQ(state.value("cash", std::string()), "500") << "and its price paid";
}

// A session that ends (SIGHUP) or a service manager (SIGTERM) ends the game as its close
// button does: the quit save and its backup, exit code 0.
TEST(WindowInX, AQuitSignalClosesTheWindowWithItsQuitSave) {
    xtest::XDisplay x;
    ASSERT_TRUE(x.Open()) << "no X server on DISPLAY (run under scripts/xvfb-session.sh)";
    for (int signal : {SIGHUP, SIGTERM}) {
        const fs::path dir = xtest::FreshFolder("window_signal_" + std::to_string(signal));
        xtest::ChildProcess game({std::string(DS_BINARY_DIR) + "/dragonshaft", "play", "--data-dir",
                                  (dir / "game").string(), "--seed", std::to_string(kSeed)},
                                 dir / "game.log");
        ASSERT_TRUE(x.FindWindow("Dragonshaft", 20s)) << "no window; see " << dir / "game.log";
        std::this_thread::sleep_for(2s);  // past the start, which reads the save
        game.Signal(signal);
        EXPECT_EQ(game.Wait(20s), 0) << "signal " << signal << "; see " << dir / "game.log";
        std::size_t backups = 0;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir / "game" / "backups", ec))
            backups += entry.path().extension() == ".dsave";
        EXPECT_EQ(backups, 1u) << "the quit's backup; signal " << signal;
    }
}

}  // namespace
