// A short game played in the real window through the X server's pointer while it is
// recorded, then replayed headless to the same end; a recording edited to go otherwise is
// reported with the first field that differs. Run under scripts/xvfb-session.sh.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/game_session.h"
#include "engine/world.h"
#include "frontend/finger.h"
#include "platform/screen.h"
#include "x_session.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::uint64_t kSeed = 5;
const std::vector<std::string> kTaps = {
    "Playfield/Shaft/Floors/3/UnlockButtons/BtnUnlock",
    "Playfield/Shaft/Floors/3/Container/BtnBuy",
    "Playfield/UiCanvas/PanelDragon/Window/Scroller/Content/Cell0/BtnBuy",
    "Playfield/Shaft/Floors/3/Container/DragonHolder/Dragon",
};

// Where each node is drawn in an output of that size when its turn comes, the ones
// before it tapped: worked out on a headless game of its own by the renderer's rules.
std::vector<SDL_Point> CentresInTurn(const fs::path& scratch, int width, int height) {
    platform::Screen::Set(static_cast<float>(width), static_cast<float>(height));
    GameSession session({scratch, DS_PACKAGED_DIR, kSeed, true});
    session.Start();
    session.Advance(4);
    std::vector<SDL_Point> centres;
    for (const std::string& path : kTaps) {
        const engine::Node* node = session.World().Find(path);
        if (!node) break;
        centres.push_back(xtest::DrawnCentre(session.World(), *node, width, height));
        frontend::Finger(session.World()).Click(*node);
        session.Advance(0.5);
    }
    session.Kill();
    return centres;
}

std::string Text(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Replayed {
    std::optional<int> code;
    std::string log;
};

Replayed Replay(const fs::path& recording) {
    const fs::path log = recording.string() + ".log";
    fs::remove(log);
    xtest::ChildProcess replay(
        {std::string(DS_BINARY_DIR) + "/dragonshaft", "headless", "--replay", recording.string()}, log);
    const auto code = replay.Wait(60s);
    return {code, Text(log)};
}

TEST(RecordReplayInX, AGamePlayedInTheWindowReplaysHeadlessToTheSameState) {
    xtest::XDisplay x;
    ASSERT_TRUE(x.Open()) << "no X server on DISPLAY (run under scripts/xvfb-session.sh)";
    const fs::path dir = xtest::FreshFolder("record_replay_in_x");
    const fs::path recording = dir / "game.txt";

    xtest::ChildProcess game({std::string(DS_BINARY_DIR) + "/dragonshaft", "play", "--record", recording.string(),
                              "--data-dir", (dir / "game").string(), "--seed", std::to_string(kSeed)},
                             dir / "game.log");
    const auto window = x.FindWindow("Dragonshaft", 20s);
    ASSERT_TRUE(window) << "no window; see " << dir / "game.log";
    const SDL_Rect size = x.Geometry(*window);
    const std::vector<SDL_Point> taps = CentresInTurn(dir / "layout", size.w, size.h);
    ASSERT_EQ(taps.size(), kTaps.size());

    std::this_thread::sleep_for(4500ms);  // the loader's three seconds, on the real clock
    for (const SDL_Point& at : taps) {
        ASSERT_TRUE(xtest::Click(*window, at.x, at.y));
        std::this_thread::sleep_for(500ms);
    }
    // The finger up the shaft: later floors come into view.
    const int middle = size.w / 2;
    ASSERT_TRUE(xtest::Drag(*window, {{middle, size.h * 3 / 4}, {middle, size.h * 2 / 3}, {middle, size.h / 2}}));
    std::this_thread::sleep_for(3s);
    x.RequestClose(*window);
    ASSERT_EQ(game.Wait(20s), 0) << "see " << dir / "game.log";

    const std::string script = Text(recording);
    std::istringstream lines(script);
    std::vector<std::string> commands;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#') commands.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "tap"), 4) << script;
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "drag"), 1) << script;
    ASSERT_GE(commands.size(), 2u);
    EXPECT_EQ(commands[commands.size() - 2], "state");
    EXPECT_EQ(commands.back(), "quit");
    const auto stateAt = script.rfind("\nstate ") + 7;
    const nlohmann::json ended = nlohmann::json::parse(script.substr(stateAt, script.find('\n', stateAt) - stateAt));
    EXPECT_EQ(ended["floors"][0]["level"], 1) << "the taps landed: the first floor unlocked";
    EXPECT_NE(ended["floors"][0]["product"], 0) << "and its creature bought";

    const Replayed same = Replay(recording);
    EXPECT_EQ(same.code, 0) << same.log;
    EXPECT_NE(same.log.find("the game ended in the recorded state"), std::string::npos) << same.log;

    // The recorded cash changed by hand: the replay names it.
    std::string edited = script;
    edited.insert(edited.find("\"cash\":\"", stateAt) + 8, 1, '7');
    std::ofstream(dir / "edited.txt") << edited;  // a new game: no starting save beside it
    const Replayed other = Replay(dir / "edited.txt");
    EXPECT_EQ(other.code, 1) << other.log;
    EXPECT_NE(other.log.find("state differs at cash: recorded \"7"), std::string::npos) << other.log;
    const auto kept = other.log.find("data folder is kept in ");
    if (kept != std::string::npos) fs::remove_all(other.log.substr(kept + 23, other.log.find('\n', kept) - kept - 23));
}

}  // namespace
