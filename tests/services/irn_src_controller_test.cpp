/*
 * Checks that IrnSrcController answers each request on the spot: start succeeds, loads fail and
 * shows close without a reward. It also checks the static Instance pointer through a duplicate and
 * through destruction.
 */
#include "services/irn_src_controller.h"

#include <gtest/gtest.h>

#include "engine/node.h"
#include "engine/world.h"

namespace {

using Tolvo::IrnSrcController;

TEST(IrnSrcController, StartsAtOnceAndNeverHasAnAd) {
    engine::World world;
    auto& controller = world.Root().AddChild("Ads").AddComponent<IrnSrcController>();
    EXPECT_EQ(IrnSrcController::Instance, &controller);
    std::vector<std::string> answers;
    auto record = [&](std::string what) {
        return [&answers, what](bool value) { answers.push_back(what + (value ? " true" : " false")); };
    };
    // No world tick follows, so the callbacks must run inside the calls themselves, and the list
    // order is the call order. An interstitial show still reports its close, so the caller can go
    // on.
    controller.Init(record("init"));
    controller.LoadRewardedAd("rw", record("rwLoad"));
    controller.LoadInterstitialAd("int", record("intLoad"));
    controller.ShowRewardedAd(record("rwClose"));
    controller.ShowIterstitialAd([&] { answers.push_back("intClose"); });
    EXPECT_EQ(answers,
              (std::vector<std::string>{"init true", "rwLoad false", "intLoad false", "rwClose false", "intClose"}));
    EXPECT_FALSE(controller.IsRewardedAdAvailable());
    EXPECT_FALSE(controller.IsInterstitialAdAvailable());

    auto& second = world.Root().AddChild("More").AddComponent<IrnSrcController>();
    EXPECT_TRUE(second.GetNode().IsDestroyed());  // the first instance wins
    EXPECT_EQ(IrnSrcController::Instance, &controller);
    // Destroying the holder has to clear the static pointer, which would otherwise point to a dead
    // component.
    world.Destroy(controller.GetNode());
    EXPECT_EQ(IrnSrcController::Instance, nullptr);
}

}  // namespace
