#pragma once
// Holds the frame loop to a steady rate whether or not presenting waits for the display:
// some renderers report vsync and do not wait, others wait at a faster display's rate.
#include <chrono>

namespace frontend {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(double framesPerSecond, Clock::time_point start = Clock::now());

    // When the next frame may start, for a frame that ended at `now` (in the past when it
    // may start at once). Frames a little late are made up, so the rate holds on average;
    // after a long stall the schedule starts afresh rather than hurry.
    Clock::time_point NextStart(Clock::time_point now);
    // Sleeps until the next frame may start.
    void Wait();

  private:
    Clock::duration period_;
    Clock::time_point start_;
};

}  // namespace frontend
