/*
 * Drives the local store review and attribution without a real store. A review takes two steps, a
 * request and then a launch made from inside the request's callback, and world ticks move it
 * along. Depending on the constructor's first argument, the launch waits for a click on an overlay
 * or ends by itself with the configured result.
 */
#include "platform/store_review.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "platform/attribution.h"

namespace {

// Counts as well as results, so a callback that runs twice or not at all shows up.
struct Flow {
    int requests = 0, launches = 0;
    bool requestOk = false, launchOk = false;
};

// The callbacks keep references to both arguments, so these must outlive the ticks that run them.
void RequestAndLaunch(platform::StoreReview& review, Flow& flow) {
    review.RequestReviewFlow([&](bool ok, platform::ReviewInfo info) {
        ++flow.requests;
        flow.requestOk = ok;
        if (ok)
            review.LaunchReviewFlow(info, [&](bool done) {
                ++flow.launches;
                flow.launchOk = done;
            });
    });
}

TEST(LocalStoreReview, WindowShowsAnOverlayThatEndsTheFlowWhenClosed) {
    engine::World world;
    platform::LocalStoreReview review(false, false, 33);
    Flow flow;
    RequestAndLaunch(review, flow);
    EXPECT_EQ(flow.requests, 0);  // answers come on a later frame
    world.Tick(0.02);
    EXPECT_TRUE(flow.requestOk);
    ASSERT_NE(world.Find("ReviewOverlay/Close"), nullptr);
    // Another frame alone must not end the flow.
    world.Tick(0.02);
    EXPECT_EQ(flow.launches, 0);  // waits for the player
    // The launch callback runs inside Click, before any further tick; the overlay itself is gone
    // after the next one.
    EXPECT_TRUE(world.Find("ReviewOverlay/Close")->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(flow.launches, 1);
    EXPECT_TRUE(flow.launchOk);
    world.Tick(0.02);
    EXPECT_EQ(world.Find("ReviewOverlay"), nullptr);
}

TEST(LocalStoreReview, HeadlessFlowEndsAtOnceAsSet) {
    for (bool completes : {true, false}) {
        engine::World world;
        platform::LocalStoreReview review(true, completes, 27);
        EXPECT_EQ(review.PlatformLevel(), 27);
        Flow flow;
        RequestAndLaunch(review, flow);
        // Two ticks: the request is answered from the first on, and the launch it starts has ended
        // by the second.
        world.Tick(0.02);
        world.Tick(0.02);
        EXPECT_EQ(flow.launches, 1);
        EXPECT_EQ(flow.launchOk, completes);
        EXPECT_EQ(world.Find("ReviewOverlay"), nullptr);
    }
}

TEST(LocalStoreReview, StoreAddressesAreLoggedNotOpened) {
    platform::LocalStoreReview review(true, true, 33);
    engine::LogCapture log;
    review.OpenUrl("market://details?id=com.tolvo.dragonshaft");
    EXPECT_TRUE(log.Contains("Store: open market://details?id=com.tolvo.dragonshaft"));
}

TEST(LocalAttribution, CountsAndLogsConnectsWithoutTheKey) {
    platform::LocalAttribution attribution;
    engine::LogCapture log;
    attribution.Connect("SECRETKEY0123456789ABCDEFGHIJKLM");
    // The same key again still counts as a connect, and the log carries the running number instead
    // of the key.
    attribution.Connect("SECRETKEY0123456789ABCDEFGHIJKLM");
    EXPECT_EQ(attribution.ConnectCount(), 2);
    EXPECT_TRUE(log.Contains("Attribution: connect 2"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("SECRET"), std::string::npos);
}

}  // namespace
