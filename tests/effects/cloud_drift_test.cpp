#include "effects/cloud_drift.h"

#include <gtest/gtest.h>

#include "engine/node.h"
#include "engine/random.h"
#include "engine/world.h"

namespace {

struct Drifted {
    float x;
    std::uint64_t frames;
};

// A cloud set drifting, then `seconds` of play every frame or in one headless wait.
Drifted Drift(double seconds, bool everyFrame) {
    engine::Random::Cosmetic().Seed(11);
    engine::World world;
    engine::Node& cloud = world.Root().AddChild("Cloud");
    cloud.transform.localPosition.x = 40;
    cloud.AddComponent<CloudDrift>().Begin(true);
    everyFrame ? world.Advance(seconds) : world.FastForward(seconds);
    return {cloud.transform.localPosition.x, world.Clock().FrameCount()};
}

TEST(CloudDrift, AHeadlessWaitLeavesTheCloudWhereEveryFrameWouldAtNoFrameOfItsOwn) {
    // Mid-leg after several legs, and inside the first leg.
    for (double seconds : {600.3, 20.0}) {
        SCOPED_TRACE(seconds);
        const Drifted reference = Drift(seconds, true), jumped = Drift(seconds, false);
        EXPECT_FLOAT_EQ(jumped.x, reference.x);
        EXPECT_GT(reference.x, -601);
        EXPECT_LT(reference.x, 601);
        EXPECT_LE(jumped.frames, 2u) << "its start and the drawn last frame";
    }
    // Leftwards from x 40 for a leg of 50 to 59 s: between 40 - 641 * 20/50 and 40 - 641 * 20/59.
    const float early = Drift(20, false).x;
    EXPECT_LT(early, 40 - 641 * 20 / 59.0f);
    EXPECT_GT(early, 40 - 641 * 20 / 50.0f);
}

}  // namespace
