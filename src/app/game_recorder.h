#pragma once
// Writes a game played in the window as automation commands, line by line as it is
// played (a crash keeps what came before it): every input at the game time the game got
// it, after a wait of the game time since the one before; the player's closing of an
// advertisement; a device clock that ran away from game time (time away, a clock set
// back) as a clock jump; and at the end the state the game ended with.
#include <iosfwd>
#include <string>
#include <vector>

#include "frontend/input_observer.h"

class GameSession;

class GameRecorder final : public frontend::InputObserver {
  public:
    // The session runs a virtual device clock; the header is written already.
    GameRecorder(GameSession& session, std::ostream& out);
    ~GameRecorder() override;
    GameRecorder(const GameRecorder&) = delete;
    GameRecorder& operator=(const GameRecorder&) = delete;

    void Pressed(engine::Vec2 at) override;
    void Dragged(engine::Vec2 at, float scrolled) override;
    void Released(engine::Vec2 at, bool tapped, bool heldClicks) override;
    void Wheeled(engine::Vec2 at, float notches) override;
    void ScreenshotSaved(const std::filesystem::path& file) override;
    void KeyPressed(std::string_view name) override;

    // After each frame, with the real clock's time: when the game's device clock is a
    // second or more away from it, it is jumped there and the jump is written.
    void FrameDone(double realUnixSeconds);
    // The state the game ended with, then the quit that ended it; once, later calls do nothing.
    void Finish();

    // Closer than this to the real clock, the device clock goes on with game time alone.
    static constexpr double kClockTolerance = 1;

  private:
    // The scrolling of one direction within a drag.
    struct Scroll {
        float delta = 0;
        double time = 0;
    };
    void AdClosed(bool watched);
    void RecordDrag();
    void WritePress(engine::Vec2 to);
    void WaitUntil(double time);
    void Write(const std::string& line);
    double Now() const;

    GameSession& session_;
    std::ostream& out_;
    double scriptTime_ = 0;  // the game time the lines so far bring a replay to
    bool held_ = false, dragged_ = false, pressedOnAnAd_ = false;
    bool finished_ = false;
    engine::Vec2 pressedAt_{}, lastAt_{};
    double pressTime_ = 0;
    std::vector<Scroll> scrolls_;
    std::vector<std::string> afterRelease_;  // lines that came while a press was held
};
