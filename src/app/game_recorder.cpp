#include "app/game_recorder.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <ostream>

#include "app/game_session.h"
#include "app/recording.h"
#include "engine/clock.h"
#include "engine/world.h"
#include "frontend/pointer_router.h"
#include "platform/ad_network_local.h"

namespace {

std::string PointText(engine::Vec2 at) { return NumberText(at.x) + " " + NumberText(at.y); }

// What a replay reads from the text: the time it will run.
double ReadBack(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

GameRecorder::GameRecorder(GameSession& session, std::ostream& out) : session_(session), out_(out) {
    if (auto* ads = session_.PlayerAds()) ads->OnClosed([this](bool watched) { AdClosed(watched); });
}

GameRecorder::~GameRecorder() {
    if (auto* ads = session_.PlayerAds()) ads->OnClosed({});
}

double GameRecorder::Now() const { return session_.World().Clock().Time(); }

void GameRecorder::Write(const std::string& line) { out_ << line << '\n' << std::flush; }

void GameRecorder::WaitUntil(double time) {
    const std::string text = SecondsText(time - scriptTime_);
    if (text == "0" || text.front() == '-') return;
    Write("wait " + text);
    scriptTime_ += ReadBack(text);
}

void GameRecorder::Pressed(engine::Vec2 at) {
    // The advertisement covers the game: what is pressed on it is the ad network's, and
    // only how the player closed it is written.
    const auto* ads = session_.PlayerAds();
    pressedOnAnAd_ = ads && ads->Showing();
    held_ = true;
    dragged_ = false;
    pressedAt_ = lastAt_ = at;
    pressTime_ = Now();
    scrolls_.clear();
}

void GameRecorder::Dragged(engine::Vec2 at, float scrolled) {
    dragged_ = true;
    lastAt_ = at;
    if (scrolled == 0) return;
    if (scrolls_.empty() || (scrolls_.back().delta > 0) != (scrolled > 0)) scrolls_.push_back({});
    scrolls_.back().delta += scrolled;
    scrolls_.back().time = Now();
}

void GameRecorder::Released(engine::Vec2 at, bool tapped, bool heldClicks) {
    held_ = false;
    if (tapped && heldClicks && !pressedOnAnAd_) {
        WritePress(at);  // held, it may have clicked again and again: the replay holds it as long
    } else if (tapped && !pressedOnAnAd_) {
        WaitUntil(Now());
        Write("tap " + PointText(at));
    } else if (dragged_) {
        RecordDrag();
    }
    for (const std::string& line : afterRelease_) Write(line);
    afterRelease_.clear();
}

// The press from its time and point to now at `to`, as one drag command.
void GameRecorder::WritePress(engine::Vec2 to) {
    WaitUntil(pressTime_);
    const std::string seconds = SecondsText(Now() - scriptTime_);
    Write("drag " + PointText(pressedAt_) + " " + PointText(to) + " " + seconds);
    scriptTime_ += ReadBack(seconds);
}

// A drag that scrolled one way and far enough to count as a drag again is written as
// one, from its press to its last point; the replay slides there evenly, which scrolls
// as far. One that turned back is written as the wheel turns that scroll as it did each
// way: a straight slide would end elsewhere once the list had stopped at its end.
void GameRecorder::RecordDrag() {
    if (scrolls_.empty()) return;  // it scrolled nothing: the game saw nothing
    const double distance = std::hypot(lastAt_.x - pressedAt_.x, lastAt_.y - pressedAt_.y);
    if (scrolls_.size() == 1 && distance > frontend::PointerRouter::kDragThreshold + 1) {
        WritePress(lastAt_);
        return;
    }
    for (const Scroll& scroll : scrolls_) {
        WaitUntil(scroll.time);
        Write("wheel " + PointText(pressedAt_) + " " + NumberText(-scroll.delta / frontend::PointerRouter::kWheelStep));
    }
}

void GameRecorder::Wheeled(engine::Vec2 at, float notches) {
    WaitUntil(Now());
    Write("wheel " + PointText(at) + " " + NumberText(notches));
}

void GameRecorder::KeyPressed(std::string_view name) {
    WaitUntil(Now());
    Write("key " + std::string(name));
}

void GameRecorder::ScreenshotSaved(const std::filesystem::path& file) {
    const std::string line = "screenshot " + file.filename().string();
    if (held_) {
        afterRelease_.push_back(line);
        return;
    }
    WaitUntil(Now());
    Write(line);
}

void GameRecorder::AdClosed(bool watched) {
    WaitUntil(Now());
    Write(watched ? "ad finish" : "ad skip");
}

void GameRecorder::FrameDone(double realUnixSeconds) {
    // A jump waits for the finger to lift: a drag is one command.
    if (held_) return;
    const double away = realUnixSeconds - engine::DeviceClock::Current().NowUnixSeconds();
    if (std::fabs(away) <= kClockTolerance) return;
    const double jump = std::round(away);
    session_.JumpClock(jump);
    WaitUntil(Now());
    Write(fmt::format("clock {:+.0f}", jump));
}

void GameRecorder::Finish() {
    if (finished_) return;
    finished_ = true;
    if (held_) Released(lastAt_, false, false);
    WaitUntil(Now());
    Write("state " + session_.State().dump());
    Write("quit");
}
