#pragma once
// Game time (advanced by the frame loop) and the device's wall clock.
#include <cstdint>
#include <string>

namespace engine {

// Frame time of the running world. Double precision so that hours of play stay exact
// enough for waits that must sum to the second.
class GameClock {
  public:
    static constexpr double kFixedStep = 0.02;

    double Time() const { return time_; }
    float DeltaTime() const { return delta_; }
    std::uint64_t FrameCount() const { return frames_; }

    // Called by the world only: a frame of `delta`, or one that ends at `time`.
    void BeginFrame(double delta);
    void BeginFrameAt(double time);

  private:
    double time_ = 0;
    float delta_ = 0;
    std::uint64_t frames_ = 0;
};

// Whole periods of game time since a start, counted as a sequence waiting one period
// after another would count them: for animations that follow the clock rather than run a
// timer of their own, so that frames nobody draws need not run for them.
class Periods {
  public:
    Periods() = default;
    Periods(double start, double period) : start_(start), period_(period) {}
    bool Running() const { return period_ > 0; }
    std::int64_t At(double now) const;  // 0 until the first period ends

  private:
    double start_ = 0;
    double period_ = 0;
};

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// Wall clock: real in the window, virtual headless and in tests.
class DeviceClock {
  public:
    virtual ~DeviceClock() = default;
    virtual double NowUnixSeconds() const = 0;   // UTC, seconds since 1970
    virtual LocalDateTime NowLocal() const = 0;  // local date-time
    virtual int UtcOffsetSeconds() const = 0;    // local minus UTC
    // Game time of the running world moved from `from` to `to`; the real clock ignores it.
    virtual void FollowGameTime(double /*from*/, double /*to*/) {}

    // The clock the game reads. Never null: defaults to the real clock.
    static DeviceClock& Current();
    static void Use(DeviceClock* clock);  // nullptr restores the real clock
};

class RealDeviceClock final : public DeviceClock {
  public:
    double NowUnixSeconds() const override;
    LocalDateTime NowLocal() const override;
    int UtcOffsetSeconds() const override;
};

// Starts at a given instant, advances with game time and can be jumped both ways. It
// reads as an instant plus the game time since then, so it says the same at the same
// game time however the frames that led there were cut.
class VirtualDeviceClock final : public DeviceClock {
  public:
    explicit VirtualDeviceClock(double startUnixSeconds, int utcOffsetSeconds = 0);
    double NowUnixSeconds() const override { return base_ + (gameTime_ - gameOrigin_); }
    LocalDateTime NowLocal() const override;
    int UtcOffsetSeconds() const override { return offset_; }
    void FollowGameTime(double from, double to) override;
    void Jump(double seconds) { base_ += seconds; }
    void Set(double unixSeconds) { base_ = unixSeconds - (gameTime_ - gameOrigin_); }

  private:
    double base_;            // the instant at game time gameOrigin_
    double gameOrigin_ = 0;  // of the world being followed
    double gameTime_ = 0;    // the last game time seen
    int offset_;
};

// Civil date of a unix time shifted by an offset; shared by both clocks.
LocalDateTime ToDateTime(double unixSeconds, int offsetSeconds);

}  // namespace engine
