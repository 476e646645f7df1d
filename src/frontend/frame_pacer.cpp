#include "frontend/frame_pacer.h"

#include <thread>

namespace frontend {

FramePacer::FramePacer(double framesPerSecond, Clock::time_point start)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))),
      start_(start) {}

FramePacer::Clock::time_point FramePacer::NextStart(Clock::time_point now) {
    start_ += period_;
    // A frame a little late is made up by starting the next at once; one more than a whole
    // period late moves the schedule instead, so the frames after it do not hurry.
    if (now - start_ > period_) start_ = now;
    return start_;
}

void FramePacer::Wait() { std::this_thread::sleep_until(NextStart(Clock::now())); }

}  // namespace frontend
