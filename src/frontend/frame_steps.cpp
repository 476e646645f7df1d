#include "frontend/frame_steps.h"

#include <algorithm>
#include <cmath>

namespace frontend {

FrameSteps::FrameSteps(double step, int mostAtOnce) : step_(step), mostAtOnce_(mostAtOnce), behind_(step) {}

double FrameSteps::UntilNext() const { return std::max(0.0, step_ * 0.5 - behind_); }

int FrameSteps::Due(double elapsed) {
    behind_ += elapsed;
    // Rounded, not floored: frames that come a little early or late still take one step
    // each instead of alternating between none and two.
    const double due = std::floor(behind_ / step_ + 0.5);
    if (due <= 0) return 0;
    if (due > mostAtOnce_) {
        behind_ = 0;
        return mostAtOnce_;
    }
    behind_ -= due * step_;
    return static_cast<int>(due);
}

}  // namespace frontend
