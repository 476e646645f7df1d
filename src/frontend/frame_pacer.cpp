#include "frontend/frame_pacer.h"

#include <thread>

namespace frontend {

FramePacer::FramePacer(double framesPerSecond, Clock::time_point start)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))),
      start_(start) {}

FramePacer::Clock::time_point FramePacer::NextStart(Clock::time_point now) {
    start_ += period_;
    if (start_ < now) start_ = now;
    return start_;
}

void FramePacer::Wait() { std::this_thread::sleep_until(NextStart(Clock::now())); }

}  // namespace frontend
