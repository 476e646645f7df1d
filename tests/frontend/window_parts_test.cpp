// The window's choices that need no window: which renderer, the frame pacing and the
// steps of game time.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "frontend/frame_pacer.h"
#include "frontend/frame_steps.h"
#include "frontend/renderer_choice.h"

namespace {

using frontend::RendererKind;

// The radeonsi entry mentions LLVM and the Intel one Mesa, yet both are hardware, so neither word
// alone may mark a software rasteriser. An empty name counts as hardware too.
TEST(RendererChoice, SoftwareRasterisersAreKnownByTheirOpenGlName) {
    const struct {
        const char* glRenderer;
        bool cpu;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"Mesa OffScreen / softpipe", true},
        {"Software Rasterizer", true},
        {"SWR / Mesa swrast", true},
        {"Google SwiftShader", true},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1080/PCIe/SSE2", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(frontend::IsSoftwareRasterizer(c.glRenderer), c.cpu) << c.glRenderer;
}

TEST(RendererChoice, AnExplicitChoiceWinsAndAutoTakesSoftwareWithoutAGpu) {
    const frontend::GraphicsFacts noGpu{false, false}, gpu{true, false}, forced{true, true};
    EXPECT_EQ(frontend::Resolve(RendererKind::Auto, noGpu), RendererKind::Software);
    EXPECT_EQ(frontend::Resolve(RendererKind::Auto, forced), RendererKind::Software);
    // With a GPU present and nothing forced, Auto comes back unresolved, so a caller must be ready
    // for a result that is still Auto.
    EXPECT_EQ(frontend::Resolve(RendererKind::Auto, gpu), RendererKind::Auto) << "the GL renderer string decides";
    EXPECT_EQ(frontend::Resolve(RendererKind::Accelerated, noGpu), RendererKind::Accelerated);
    EXPECT_EQ(frontend::Resolve(RendererKind::Software, gpu), RendererKind::Software);
}

TEST(RendererChoice, TheCommandLineBeatsTheEnvironmentWhichBeatsAuto) {
    EXPECT_EQ(frontend::ParseRendererKind("Software"), RendererKind::Software);
    // An unknown word gives an empty result instead of a default, which leaves the fallback to the
    // caller.
    EXPECT_FALSE(frontend::ParseRendererKind("opengl"));

    ::unsetenv("DRAGONSHAFT_RENDERER");
    // The variable is removed first, so a value inherited from the shell cannot decide this case.
    // nullopt stands for no choice on the command line.
    EXPECT_EQ(frontend::RequestedRenderer(std::nullopt), RendererKind::Auto);
    ::setenv("DRAGONSHAFT_RENDERER", "accelerated", 1);
    EXPECT_EQ(frontend::RequestedRenderer(std::nullopt), RendererKind::Accelerated);
    EXPECT_EQ(frontend::RequestedRenderer(RendererKind::Software), RendererKind::Software);
    ::setenv("DRAGONSHAFT_RENDERER", "warp-speed", 1);
    EXPECT_EQ(frontend::RequestedRenderer(std::nullopt), RendererKind::Auto) << "an unknown word is ignored";
    ::unsetenv("DRAGONSHAFT_RENDERER");
}

TEST(FramePacer, FramesKeepSixtyASecondFastOrALittleLateAndAStallDoesNotCauseABurst) {
    using namespace std::chrono;
    using Clock = frontend::FramePacer::Clock;
    // The times are made up and passed in, so the test never sleeps and does not depend on the
    // machine's speed.
    const Clock::time_point t0{};
    const auto period = duration_cast<Clock::duration>(duration<double>(1.0 / 60));
    frontend::FramePacer pacer(60, t0);

    // Frames that take 2 ms, as with a renderer whose present does not wait: 60 a second.
    Clock::time_point start = t0;
    // NextStart takes the moment a frame ended and returns when the next may start: here 2 ms
    // after the start goes in and a full period after it comes out.
    for (int i = 0; i < 60; ++i) start = pacer.NextStart(start + milliseconds(2));
    EXPECT_NEAR(duration<double>(start - t0).count(), 1.0, 1e-6);

    // Every other frame 5 ms late: made up by the next, so still 60 a second.
    const Clock::time_point second = start;
    for (int i = 0; i < 60; ++i) {
        // Odd frames end 5 ms after the next one was due, even frames well before.
        const Clock::time_point ended = i % 2 ? start + period + milliseconds(5) : start + milliseconds(2);
        // A frame cannot start before the last one ended, whatever the pacer returns. The delay
        // must not add up: after a late frame the following start falls back on the original 60 Hz
        // grid.
        start = std::max(pacer.NextStart(ended), ended);
    }
    // The last of the 60 frames is a late one, so the total is about 1.005 seconds; the tolerance
    // of 0.006 admits that single delay but not a growing one.
    EXPECT_NEAR(duration<double>(start - second).count(), 1.0, 0.006);

    // A 50 ms stall: the next frame starts at once, the one after a whole period later.
    const Clock::time_point late = start + milliseconds(50);
    EXPECT_EQ(pacer.NextStart(late), late);
    // After a stall the schedule counts from the late start. Were the old grid kept, the missed
    // frames would follow in a burst.
    EXPECT_EQ(pacer.NextStart(late + milliseconds(1)), late + period);
}

TEST(FrameSteps, GameTimeGoesInWholeStepsThatKeepUpWithRealTimeAndDropALongStall) {
    constexpr double kStep = 1.0 / 60;
    // Elapsed time adds up across frames: 0.3 of a step yields none, and 0.4 more makes 0.7, which
    // is near enough to a whole step to yield one. A stall of 2 seconds is 120 steps, of which 6
    // run and the others are forgotten, so the next normal frame gets one step again.
    const struct {
        const char* what;
        std::vector<double> elapsed;  // real seconds before each frame
        std::vector<int> steps;
    } cases[] = {
        {"the first frame at once", {0, kStep}, {1, 1}},
        {"frames a little early or late: one step each",
         {0, 0.8 * kStep, 1.3 * kStep, 0.9 * kStep, kStep},
         {1, 1, 1, 1, 1}},
        {"a frame twice as long: two steps", {0, 2 * kStep, kStep}, {1, 2, 1}},
        {"a frame ahead of time waits for its step", {0, 0.3 * kStep, 0.4 * kStep}, {1, 0, 1}},
        {"a stall: six steps, the rest dropped", {0, 2.0, kStep}, {1, 6, 1}},
    };
    for (const auto& c : cases) {
        // Each case needs its own object, since Due carries time over from one call to the next.
        // The 6 is the most steps one frame may get.
        frontend::FrameSteps steps(kStep, 6);
        std::vector<int> got;
        for (double e : c.elapsed) got.push_back(steps.Due(e));
        EXPECT_EQ(got, c.steps) << c.what;
    }
}

}  // namespace
