// A game played through the window's pointer and frames, written down by the recorder,
// and played again by the replay: the same game to the last coin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/automation_runner.h"
#include "app/game_recorder.h"
#include "app/game_session.h"
#include "app/recorded_play.h"
#include "app/recording.h"
#include "app/replay.h"
#include "core/clicker_calculation.h"
#include "core/enums.h"
#include "engine/clock.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "frontend/key_input.h"
#include "frontend/layout.h"
#include "frontend/player_pointer.h"
#include "frontend/scene_map.h"
#include "model/idle_resources.h"
#include "scene/floor_template.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540, kHeight = 960;  // a window half the reference size
constexpr double kClockStart = 1767225600;  // 2026-01-01 00:00 UTC
constexpr const char* kDragon = "Playfield/Shaft/Floors/3/Container/DragonHolder/Dragon";
constexpr const char* kLevelUp = "Playfield/Shaft/Floors/3/Container/BtnLevelUp";
constexpr double kHeld = 1.2;  // seconds a level-up is held
constexpr const char* kBoostNow = "Playfield/UiCanvas/PanelAdBoost/Window/BtnBoostNow";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int Count(const std::vector<std::string>& lines, const std::string& start) {
    int n = 0;
    for (const auto& line : lines) n += line.rfind(start, 0) == 0;
    return n;
}

// What the window does around the game: its pointer at its own size, whole frames of
// 1/60 s, and the real clock after each frame (here the game's start and game time, plus
// whatever time the player spends away).
class WindowPlayer {
  public:
    WindowPlayer(GameSession& session, GameRecorder& recorder)
        : session_(session), recorder_(recorder), pointer_(session.World(), [](std::function<void()> e) { e(); }) {
        pointer_.SetOutputSize(kWidth, kHeight);
        pointer_.Observe(&recorder);
    }

    void Frames(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) {
            session_.World().Tick(1.0 / 60);
            recorder_.FrameDone(kClockStart + session_.World().Clock().Time() + away);
        }
    }
    frontend::Point Centre(const std::string& path) {
        const engine::Node* node = session_.World().Find(path);
        EXPECT_NE(node, nullptr) << path;
        if (!node) return {};
        const frontend::MappedNode placed = frontend::SceneMap(session_.World(), kWidth, kHeight).Place(*node);
        const frontend::LocalRect& r = placed.placed.rect;
        return placed.placed.toPixels.Apply({(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2});
    }
    static frontend::Point Pixel(float x, float y) { return frontend::ScreenMap(kWidth, kHeight).Apply({x, y}); }

    void Tap(frontend::Point at) {
        pointer_.Down(at);
        pointer_.Up(at);
    }
    void Tap(const std::string& path) { Tap(Centre(path)); }
    // Pressed there and held for `seconds` of frames, then let go.
    void Hold(const std::string& path, double seconds) {
        const frontend::Point at = Centre(path);
        pointer_.Down(at);
        Frames(seconds);
        pointer_.Up(at);
    }
    // A key, through the window's own key handling.
    void Key(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        frontend::HandleKeyEvent(session_.World(), e, &recorder_);
    }
    // Presses at the first layout point and slides through the others, a frame apart.
    void Drag(const std::vector<frontend::Point>& layoutPoints) {
        pointer_.Down(Pixel(layoutPoints.front().x, layoutPoints.front().y));
        for (const auto& p : layoutPoints) {
            Frames(1.0 / 60);
            pointer_.Move(Pixel(p.x, p.y));
        }
        pointer_.Up(Pixel(layoutPoints.back().x, layoutPoints.back().y));
    }

    double away = 0;  // seconds the real clock is ahead of the game's start plus game time

  private:
    GameSession& session_;
    GameRecorder& recorder_;
    frontend::PlayerPointer pointer_;
};

class RecordReplayTest : public ::testing::Test {
  protected:
    fs::path dir = fs::path(DS_BINARY_DIR) / "tmp" / "record_replay" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::path recording = dir / "game.txt";

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "played");
    }
    SessionOptions Options(const fs::path& data) const {
        SessionOptions options{data, DS_PACKAGED_DIR, 11, true, kClockStart};
        options.utcOffsetSeconds = 3600;
        options.playerServices = true;
        return options;
    }
    // A first start after the tutorial that unlocks the first floor and gives it its
    // creature, then quits.
    void PlayTheFirstMinute() {
        engine::PreferenceStore(dir / "played" / engine::PreferenceStore::FileName).SetInt("tutorialIndex", 9);
        GameSession session(Options(dir / "played"));
        session.Start();
        AutomationRunner runner(session);
        for (const char* line :
             {"wait 3.5", "click Playfield/Shaft/Floors/3/UnlockButtons/BtnUnlock",
              "click Playfield/Shaft/Floors/3/Container/BtnBuy", "wait 0.1",
              "click Playfield/UiCanvas/PanelDragon/Window/Scroller/Content/Cell0/BtnBuy", "wait 50"})
            ASSERT_TRUE(runner.Execute(line).value("ok", false)) << line;
        // Cash for a held level-up to buy several levels, kept in the quit save.
        IdleResources::getInstance().addResource(static_cast<int>(ResourceIndex::cashIndex),
                                                 ClickerCalculation::getNewVector("100000"));
        ASSERT_TRUE(runner.Execute("quit").value("ok", false));
    }
    // The recording of a second start on that save, played as the window would.
    std::string Record() {
        std::ostringstream err;
        SessionOptions options = Options(dir / "played");
        RecordingHeader header = BeginRecording(options, recording, err);
        // The window's real clock is this test's.
        options.clockStart = header.clockStart = kClockStart;
        options.utcOffsetSeconds = header.utcOffsetSeconds = 3600;
        std::ostringstream script;
        WriteHeader(script, header);
        GameSession session(options);
        session.Start();
        {
            GameRecorder recorder(session, script);
            WindowPlayer player(session, recorder);
            player.Frames(4);
            player.Tap("ReviewOverlay/Close");  // the rating card of a second start: a tap like any other
            player.Tap(kDragon);
            // The quit confirmation by keys, left by its third button in reading order.
            player.Key(SDLK_ESCAPE);
            player.Frames(0.1);
            for (int i = 0; i < 3; ++i) player.Key(SDLK_TAB);
            player.Key(SDLK_RETURN);
            player.Frames(9);
            player.Tap(kDragon);
            player.Frames(3);
            player.Tap("Playfield/Shaft/Elevator/Cabin");
            player.Frames(8);
            player.Tap("Playfield/TopCell/Cart");
            player.Frames(6);
            player.Tap(kLevelUp);
            player.Frames(1);
            // Down past the top, where the shaft stops, then a little up: it ends scrolled
            // by that little, and the floor drawn that much higher.
            player.Drag({{540, 900}, {540, 700}, {540, 500}, {540, 550}, {540, 600}});
            player.Frames(0.5);
            player.Tap(kLevelUp);  // where it is drawn now
            // Pressed on a button and slid off it: nothing happens.
            player.Drag({{250, 110}, {300, 110}, {450, 110}});
            player.Frames(2);
            player.away = 7200;  // two hours away from the game
            player.Frames(0.5);
            player.Tap("Playfield/MenuStrip/BtnAdBoost");
            player.Frames(0.5);
            player.Tap(kBoostNow);
            player.Frames(6);
            player.Tap("AdOverlay/Close");  // after the countdown: a boost
            player.Frames(2);
            player.Tap(kBoostNow);
            player.Frames(2);
            player.Tap("AdOverlay/Close");  // before it: a warning first
            player.Frames(0.5);
            player.Tap("AdOverlay/Close");  // then closed, for nothing
            player.Frames(1);
            player.Tap(WindowPlayer::Pixel(540, 200));  // the panel's backdrop closes it
            player.Frames(0.5);
            player.Hold(kLevelUp, kHeld);
            player.away = 7200 - 600;  // the device's clock set back
            player.Frames(0.5);
            player.Drag({{540, 800}, {540, 900}, {540, 1100}});
            player.Frames(12);
            recorder.Finish();
        }
        session.Quit();
        std::ofstream(recording) << script.str();
        return script.str();
    }
    // The recording with `edit` applied to each line (an empty answer drops it), its
    // starting save beside it.
    fs::path Edited(const std::string& name, const std::function<std::string(const std::string&)>& edit) {
        std::ifstream in(recording);
        std::ofstream out(dir / (name + ".txt"));
        for (std::string line; std::getline(in, line);)
            if (const std::string edited = edit(line); !edited.empty()) out << edited << '\n';
        fs::copy_file(StartSaveFile(recording), StartSaveFile(dir / (name + ".txt")));
        return dir / (name + ".txt");
    }
    // The folder a failed replay left for a look, removed here.
    static void RemoveKeptFolder(const std::string& err) {
        const std::string marker = "data folder is kept in ";
        const auto at = err.find(marker);
        ASSERT_NE(at, std::string::npos) << err;
        const fs::path folder = err.substr(at + marker.size(), err.find('\n', at) - at - marker.size());
        EXPECT_TRUE(fs::exists(folder / "scores.sqlite")) << folder;
        fs::remove_all(folder);
    }
    int Replay(const fs::path& file, std::string& err) {
        std::ostringstream out, errors;
        const int code = RunReplay(file, Options(dir / "unused"), true, out, errors);
        err = errors.str();
        return code;
    }
};

TEST_F(RecordReplayTest, AGamePlayedThroughTheWindowsPointerReplaysToTheSameState) {
    PlayTheFirstMinute();
    const std::vector<std::string> lines = Lines(Record());

    EXPECT_EQ(lines.front(), "# dragonshaft recording 1");
    EXPECT_EQ(Count(lines, "# start game.start.dsave"), 1) << "it starts from the save the first start left";
    EXPECT_EQ(Count(lines, "tap "), 11) << "the two ad closes are no taps of the game; the slide taps nothing";
    EXPECT_EQ(Count(lines, "wheel 540 900 "), 2) << "the drag that turned back, one turn each way";
    EXPECT_EQ(Count(lines, "drag 540 800 540 1100 "), 1);
    EXPECT_EQ(Count(lines, "key Escape"), 1);
    EXPECT_EQ(Count(lines, "key Tab"), 3);
    EXPECT_EQ(Count(lines, "key Return"), 1);
    EXPECT_EQ(Count(lines, "ad finish"), 1);
    EXPECT_EQ(Count(lines, "ad skip"), 1);
    EXPECT_EQ(Count(lines, "clock +7200"), 1);
    EXPECT_EQ(Count(lines, "clock -600"), 1);
    ASSERT_EQ(Count(lines, "state {"), 1);
    EXPECT_EQ(lines.back(), "quit");
    const auto ended = nlohmann::json::parse(lines[lines.size() - 2].substr(6));
    // Two taps, the second where the scrolled shaft drew it, and a hold: its first click once
    // held past the pause, then one each interval.
    const auto [delay, interval] = playfield::kLevelUpHold;
    EXPECT_EQ(ended["floors"][0]["level"], 3 + 1 + static_cast<int>((kHeld - delay) / interval));
    EXPECT_EQ(Count(lines, "drag 960 1400 960 1400 "), 1) << "the hold, as long as it was held";
    EXPECT_GT(ended["boostEnd"].get<double>(), kClockStart + 7200) << "the boost began after the time away";

    std::string err;
    EXPECT_EQ(Replay(recording, err), 0) << err;
    EXPECT_NE(err.find("the game ended in the recorded state"), std::string::npos) << err;
}

TEST_F(RecordReplayTest, AReplayThatGoesOtherwiseNamesTheFirstLineAndFieldAndKeepsItsFolder) {
    PlayTheFirstMinute();
    Record();
    std::string err;

    // One trip of the creature fewer: its coins are missing at the end.
    bool dropped = false;
    EXPECT_EQ(Replay(Edited("fewer",
                            [&](const std::string& line) {
                                const bool first = !dropped && line.rfind("tap 640", 0) == 0;
                                dropped = dropped || first;
                                return first ? std::string() : line;
                            }),
                     err),
              1);
    EXPECT_TRUE(dropped);
    EXPECT_NE(err.find("went otherwise than recorded: state differs at "), std::string::npos) << err;
    RemoveKeptFolder(err);

    // A recorded figure changed by hand is named with both values.
    EXPECT_EQ(Replay(Edited("cash",
                            [](std::string line) {
                                if (line.rfind("state ", 0) == 0) line.insert(line.find("\"cash\":\"") + 8, 1, '9');
                                return line;
                            }),
                     err),
              1);
    EXPECT_NE(err.find("state differs at cash: recorded \"9"), std::string::npos) << err;
    RemoveKeptFolder(err);

    // The drag that turned back, as one straight slide from its press to its end: the
    // shaft is not where the second level-up was tapped.
    EXPECT_EQ(Replay(Edited("straight",
                            [](const std::string& line) {
                                if (line == "wheel 540 900 3.3333333") return std::string("drag 540 900 540 600");
                                return line.rfind("wheel 540 900 ", 0) == 0 ? std::string() : line;
                            }),
                     err),
              1);
    EXPECT_NE(err.find("state differs at "), std::string::npos) << err;
    RemoveKeptFolder(err);
}

}  // namespace
