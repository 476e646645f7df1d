/*
 * Checks the easing curves as plain functions, and tweens as part of a world whose frames the
 * tests run by hand. The tween calls return a handle that takes ease, delay and completion
 * callback, and Tick or Advance then moves the values. The tests compare node properties, callback
 * counts and the number of tweens still alive, also when a callback kills or starts tweens in the
 * middle of a pass.
 */
#include "engine/tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/tween_runner.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {

using engine::Ease;
using engine::Vec3;

struct EaseCase {
    Ease ease;
    float half;  // value at t = 0.5
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, StartsAtZeroEndsAtOneAndHitsItsMidpoint) {
    const auto c = GetParam();
    EXPECT_FLOAT_EQ(engine::ApplyEase(c.ease, 0), 0);
    EXPECT_FLOAT_EQ(engine::ApplyEase(c.ease, 1), 1);
    EXPECT_NEAR(engine::ApplyEase(c.ease, 0.5f), c.half, 1e-5);
    EXPECT_FLOAT_EQ(engine::ApplyEase(c.ease, 1.5f), 1) << "progress is clamped";
}

// The midpoints follow from the curves: InQuad gives 0.5 * 0.5 = 0.25 and OutCubic 1 - 0.125 =
// 0.875. OutBack overshoots: 1 - 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0876975, so the result may
// pass 1 although progress may not.
INSTANTIATE_TEST_SUITE_P(Eases, EaseTest,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InQuad, 0.25f},
                                           EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::InOutQuad, 0.5f},
                                           EaseCase{Ease::OutBack, 1.0876975f}, EaseCase{Ease::InOutSine, 0.5f},
                                           EaseCase{Ease::OutCubic, 0.875f}));

class TweenTest : public ::testing::Test {
  protected:
    engine::World world;
    // Belongs to the world, so it has to be declared after it.
    engine::Node& node = world.Root().AddChild("n");
};

TEST_F(TweenTest, MovesFromTheValueAtItsStartAndCompletesOnce) {
    node.transform.localPosition = {10, 0, 0};
    int completed = 0;
    engine::tween::MoveLocal(node, {20, 40, 0}, 1.0).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    world.Advance(0.5, 0.1);
    // Half of the way from 10 to 20 is 15, and from 0 to 40 is 20.
    EXPECT_NEAR(node.transform.localPosition.x, 15, 1e-4);
    EXPECT_NEAR(node.transform.localPosition.y, 20, 1e-4);
    world.Advance(0.5, 0.1);
    EXPECT_EQ(node.transform.localPosition, (Vec3{20, 40, 0}));
    EXPECT_EQ(completed, 1);
    // One more second shows that the finished tween has left the world and does not report again.
    world.Advance(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(world.Tweens().Count(), 0u);
}

TEST_F(TweenTest, DelayHoldsTheStartValue) {
    node.transform.localPosition = {5, 0, 0};
    auto handle = engine::tween::MoveLocalX(node, 9, 0.5).SetDelay(0.5);
    node.transform.localPosition.x = 1;  // the start is read when the tween begins
    // Still inside the 0.5 s delay, so x keeps the 1 written after the call.
    world.Advance(0.4, 0.1);
    EXPECT_FLOAT_EQ(node.transform.localPosition.x, 1);
    EXPECT_TRUE(handle.IsActive());
    // 0.4 + 0.6 covers the delay and the duration, 1.0 s together.
    world.Advance(0.6, 0.1);
    EXPECT_FLOAT_EQ(node.transform.localPosition.x, 9);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenTest, EveryPropertyReachesItsTarget) {
    auto& image = node.AddComponent<engine::Image>();
    auto& label = node.AddComponent<engine::Label>();
    image.fillAmount = 0;
    float value = 0;
    engine::tween::RotateLocal(node, {0, 0, 90}, 0.3);
    engine::tween::ScaleTo(node, {2, 2, 2}, 0.3).SetEase(Ease::OutBack);
    // One call fades both the image and the label on the node.
    engine::tween::Fade(node, 0.25f, 0.3);
    engine::tween::AnchorMove(node, {-50, 70}, 0.3);
    engine::tween::FillTo(node, 0.8f, 0.3);
    engine::tween::Value(world, 100, 200, 0.3, [&](float v) { value = v; });
    world.Advance(0.3, 1.0 / 60);
    EXPECT_EQ(node.transform.localEuler, (Vec3{0, 0, 90}));
    EXPECT_EQ(node.transform.localScale, (Vec3{2, 2, 2}));
    EXPECT_FLOAT_EQ(image.color.a, 0.25f);
    EXPECT_FLOAT_EQ(label.color.a, 0.25f);
    EXPECT_EQ(node.rect.anchoredPosition, (engine::Vec2{-50, 70}));
    EXPECT_FLOAT_EQ(image.fillAmount, 0.8f);
    EXPECT_FLOAT_EQ(value, 200);
}

TEST_F(TweenTest, KilledOrOrphanedTweensEndSilently) {
    engine::Node& doomed = world.Root().AddChild("doomed");
    int callbacks = 0;
    auto killed = engine::tween::MoveLocalX(node, 5, 0.2).OnComplete([&] { ++callbacks; });
    engine::tween::ScaleTo(node, {3, 3, 3}, 0.2).OnComplete([&] { ++callbacks; });
    engine::tween::MoveLocalX(doomed, 5, 0.2).OnComplete([&] { ++callbacks; });
    // Half of the 0.2 s, so the three are cut off under way: one by its handle, one by KillAll,
    // one by the loss of its node.
    world.Tick(0.1);
    killed.Kill();
    engine::tween::KillAll(node);
    world.Destroy(doomed);
    world.Advance(1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(world.Tweens().Count(), 0u);
    // A killed tween leaves x where it was and does not jump to the target.
    EXPECT_LT(node.transform.localPosition.x, 5);
}

TEST_F(TweenTest, ValueCallbackMayKillItsOwnTween) {
    int calls = 0, completed = 0;
    // Declared first so the lambda can capture it by reference; it is filled in before Advance
    // runs the steps.
    engine::TweenHandle handle;
    handle = engine::tween::Value(world, 0, 1, 1.0, [&](float) {
                 if (++calls == 2) handle.Kill();
             }).OnComplete([&] { ++completed; });
    world.Advance(2, 0.1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(handle.IsActive());
}

// The pass walks the tweens in creation order; one killed by an earlier one's callback
// in the same pass takes no step, and the ones after it still do.
TEST_F(TweenTest, CallbacksMayKillTheTweensAfterThem) {
    std::vector<int> steps(4, 0);
    // Empty for now: the callbacks below refer to tweens that are created after them.
    engine::TweenHandle second, fourth;
    engine::tween::Value(world, 0, 1, 1.0, [&](float) {
        ++steps[0];
        second.Kill();
    });
    second = engine::tween::Value(world, 0, 1, 1.0, [&](float) { ++steps[1]; });
    engine::tween::Value(world, 0, 1, 0.0, [&](float) { ++steps[2]; }).OnComplete([&] { fourth.Kill(); });
    fourth = engine::tween::Value(world, 0, 1, 1.0, [&](float) { ++steps[3]; });
    auto fifth = engine::tween::MoveLocalX(node, 4, 0.1);
    world.Advance(0.2, 0.05);
    // Four frames of 0.05 s: the first tween steps in all four and kills the second before its
    // first step. The third has no duration, so it steps once and its completion kills the fourth.
    EXPECT_EQ(steps, (std::vector<int>{4, 0, 1, 0}));
    EXPECT_FLOAT_EQ(node.transform.localPosition.x, 4);
    EXPECT_FALSE(fifth.IsActive());
}

TEST_F(TweenTest, CompletionMayChainTheNextTween) {
    // Starts a tween from inside the pass; the two need 0.2 s of the 0.3 s run.
    engine::tween::MoveLocalX(node, 1, 0.1).OnComplete([&] { engine::tween::MoveLocalX(node, 3, 0.1); });
    world.Advance(0.3, 0.05);
    EXPECT_FLOAT_EQ(node.transform.localPosition.x, 3);
}

}  // namespace
