/*
 * Checks sequences, which are coroutines that a behaviour starts and the world resumes as its time
 * advances, along with Invoke and InvokeRepeating. A sequence's waits count from the moment the
 * previous one was due and not from the frame that resumed it, so results do not depend on frame
 * length. The Task functions report through references to locals of the test, which must outlive
 * the sequence; tests therefore stop endless ones or destroy their owner. Ticks are chosen so that
 * several due times fall within one frame or exactly on its edge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scheduler.h"
#include "engine/world.h"

namespace {

using engine::NextFrame;
using engine::Task;
using engine::WaitFixedStep;
using engine::WaitSeconds;

struct Owner : engine::Behaviour {};

using Log = std::vector<std::string>;

// The tag is taken by value so that the coroutine holds its own copy, because the caller's
// temporary is gone by the time the wait ends.
Task WaitThenLog(Log& log, double seconds, std::string tag) {
    co_await WaitSeconds{seconds};
    log.push_back(tag);
}

Task TwoWaits(Log& log, double a, double b, std::string tag) {
    co_await WaitSeconds{a};
    log.push_back(tag + "1");
    co_await WaitSeconds{b};
    log.push_back(tag + "2");
}

Task ChainOfWaits(engine::World& world, int count, double each, double& finishedAt) {
    for (int i = 0; i < count; ++i) co_await WaitSeconds{each};
    // Time gives the time of the current frame, which may be later than the moment the last wait
    // was due.
    finishedAt = world.Clock().Time();
}

// Has no end of its own, so it runs until it is stopped or its owner is destroyed.
Task Forever(int& resumes) {
    for (;;) {
        co_await WaitSeconds{0.1};
        ++resumes;
    }
}

// Lives inside a coroutine, so its destructor tells when the coroutine's frame is freed, even if
// the body never finished.
struct Guard {
    bool* destroyed;
    ~Guard() { *destroyed = true; }
};

Task HoldsGuard(bool& destroyed, bool& continued) {
    Guard guard{&destroyed};
    co_await WaitSeconds{1};
    continued = true;
}

class SequenceTest : public ::testing::Test {
  protected:
    engine::World world;
    engine::Node& node = world.Root().AddChild("owner");
    Owner& owner = node.AddComponent<Owner>();
    Log log;
};

TEST_F(SequenceTest, ResumesByDueTimeThenStartOrderEvenWithinOneLongFrame) {
    owner.StartCoroutine(TwoWaits(log, 0.2, 0.2, "A"));  // due 0.2 and 0.4
    owner.StartCoroutine(WaitThenLog(log, 0.3, "B"));
    owner.StartCoroutine(WaitThenLog(log, 0.4, "C"));  // same due time as A2, started later
    world.Tick(0.1);
    EXPECT_TRUE(log.empty());
    // One tick passes all four due times. They run by due time, so B at 0.3 comes between A1 and
    // A2, although A was started first.
    world.Tick(0.9);
    EXPECT_EQ(log, (Log{"A1", "B", "A2", "C"}));
    EXPECT_EQ(world.Sequences().Count(), 0u);
}

class FrameLengthTest : public ::testing::TestWithParam<double> {};

TEST_P(FrameLengthTest, ChainedWaitsAndRepeatsDoNotDrift) {
    const double frame = GetParam();
    engine::World world;
    auto& owner = world.Root().AddChild("owner").AddComponent<Owner>();
    double finishedAt = -1;
    // Ten waits of 0.1 are due at 1.0. With frames of 0.3 the chain ends in the frame at 1.2;
    // counting each wait from its frame would take ten frames, or 3.0.
    owner.StartCoroutine(ChainOfWaits(world, 10, 0.1, finishedAt));
    int repeats = 0;
    owner.InvokeRepeating([&] { ++repeats; }, 0.1, 0.1);

    world.Advance(10, frame);
    // The chain ends in the first frame at or after one second, whatever the frame length.
    EXPECT_GE(finishedAt, 1.0 - 1e-9);
    EXPECT_LT(finishedAt, 1.0 + frame);
    // A frame of 2.5 must make up 25 repeats, not just one.
    EXPECT_EQ(repeats, 100);
}

// Includes frames shorter than a wait, equal to it, not a divisor of it, and longer than the whole
// chain.
INSTANTIATE_TEST_SUITE_P(Frames, FrameLengthTest, ::testing::Values(1.0 / 60, 0.07, 0.1, 0.3, 2.5));

TEST_F(SequenceTest, StopByNameAndId) {
    int walkA = 0, walkB = 0, talk = 0, byId = 0;
    owner.StartCoroutine(Forever(walkA), "walk");
    owner.StartCoroutine(Forever(walkB), "walk");
    owner.StartCoroutine(Forever(talk), "talk");
    const auto id = owner.StartCoroutine(Forever(byId), "other");
    world.Advance(0.25, 0.05);
    // By 0.25 the waits of 0.1 have ended twice, at 0.1 and 0.2.
    ASSERT_EQ(walkA, 2);

    // The name stops both sequences called "walk"; the id below stops just one.
    owner.StopCoroutine("walk");
    owner.StopCoroutine(id);
    EXPECT_FALSE(owner.IsRunning("walk"));
    EXPECT_FALSE(owner.IsRunning("other"));
    EXPECT_TRUE(owner.IsRunning("talk"));
    world.Advance(0.5, 0.05);
    EXPECT_EQ(walkA, 2);
    EXPECT_EQ(walkB, 2);
    EXPECT_EQ(byId, 2);
    // At 0.75 in all, the seventh wait, due at 0.7, has ended.
    EXPECT_EQ(talk, 7);

    owner.StopAllCoroutines();
    EXPECT_EQ(world.Sequences().Count(), 0u);
}

TEST_F(SequenceTest, InvokeOnceAndCancel) {
    int once = 0, repeated = 0, sequence = 0;
    owner.Invoke([&] { ++once; }, 0.5);
    owner.InvokeRepeating([&] { ++repeated; }, 0, 0.2, "tick");
    owner.StartCoroutine(Forever(sequence), "tick");  // a sequence of the same name
    world.Advance(1.0, 0.05);
    EXPECT_EQ(once, 1);
    const int before = repeated;
    // Due at 0, 0.2 and so on up to 1.0; the last falls on the edge, where rounding decides
    // whether it has run.
    EXPECT_GE(before, 5);
    owner.CancelInvoke("tick");
    world.Advance(1.0, 0.05);
    EXPECT_EQ(repeated, before);
    EXPECT_TRUE(owner.IsRunning("tick")) << "CancelInvoke leaves sequences alone";
    owner.StopAllCoroutines();
}

TEST_F(SequenceTest, DestroyingTheOwnerEndsItsSequencesAtOnce) {
    bool destroyed = false, continued = false;
    int invoked = 0;
    owner.StartCoroutine(HoldsGuard(destroyed, continued));
    owner.Invoke([&] { ++invoked; }, 0.5);
    world.Tick(0.1);
    world.Destroy(node);
    // No tick comes between, so the waiting coroutine is freed by Destroy itself and not at its
    // next due time.
    EXPECT_TRUE(destroyed) << "the sequence's frame is freed when its owner is destroyed";
    world.Advance(2);
    EXPECT_FALSE(continued);
    EXPECT_EQ(invoked, 0);
    EXPECT_EQ(world.Sequences().Count(), 0u);
}

Task DestroysItsOwner(engine::World& world, engine::Node& node, bool& after) {
    co_await WaitSeconds{0.1};
    world.Destroy(node);
    after = true;  // the rest of this step still runs; it ends at the next wait
    co_await WaitSeconds{0.1};
    // Reached only if the sequence were resumed after its owner is gone, so after staying true
    // shows both that the step finished and that the next wait ended it.
    after = false;
}

TEST_F(SequenceTest, SequenceMayDestroyItsOwnOwner) {
    bool after = false;
    owner.StartCoroutine(DestroysItsOwner(world, node, after));
    world.Advance(1);
    EXPECT_TRUE(after);
    EXPECT_EQ(world.Sequences().Count(), 0u);
    EXPECT_EQ(world.Root().Child("owner"), nullptr);
}

Task CountFixedSteps(int& steps) {
    for (;;) {
        co_await WaitFixedStep{};
        ++steps;
    }
}

Task CountFrames(engine::World& world, std::vector<std::uint64_t>& frames) {
    for (int i = 0; i < 3; ++i) {
        co_await NextFrame{};
        frames.push_back(world.Clock().FrameCount());
    }
}

TEST_F(SequenceTest, FixedStepAndFrameWaits) {
    int steps = 0;
    std::vector<std::uint64_t> frames;
    owner.StartCoroutine(CountFixedSteps(steps));
    owner.StartCoroutine(CountFrames(world, frames));
    world.Tick(0.05);  // two fixed steps, 0.01 left over
    EXPECT_EQ(steps, 2);
    // Together with the 0.01 left over this makes a third fixed step of 0.02; the two ticks of
    // 0.005 that follow only add up to half of one.
    world.Tick(0.01);
    EXPECT_EQ(steps, 3);
    world.Tick(0.005);
    EXPECT_EQ(steps, 3);
    world.Tick(0.005);
    // The wait begun before the first tick ends in frame 1. The fourth tick adds nothing, as the
    // loop ends after three.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2, 3}));
    owner.StopAllCoroutines();

    // Waiters that were stopped, or moved on to another kind of wait, leave the next
    // fixed-step waiter its steps.
    int again = 0;
    // Takes the counter as a parameter and not as a capture: captures live in the lambda object,
    // which is gone after this statement, while the coroutine keeps its parameters.
    owner.StartCoroutine([](int& n) -> Task {
        co_await WaitFixedStep{};
        co_await WaitSeconds{0.05};
        ++n;
    }(again));
    // Ends the first wait, so this sequence now waits for seconds and must no longer take part in
    // fixed steps.
    world.Tick(0.02);
    owner.StartCoroutine(CountFixedSteps(again));
    world.Tick(0.04);
    // Both come from CountFixedSteps; the seconds wait has not ended yet.
    EXPECT_EQ(again, 2);
    world.Tick(0.02);
    EXPECT_EQ(again, 4) << "one more fixed step, and the seconds wait is over";
    owner.StopAllCoroutines();
}

Task Inner(Log& log, double seconds) {
    co_await WaitSeconds{seconds};
    log.push_back("inner");
}

// Awaiting another Task runs it to its end before going on, and the next wait starts from the
// moment the inner one was due.
Task Outer(engine::World& world, Log& log, double& finishedAt) {
    co_await Inner(log, 0.3);
    co_await Inner(log, 0.3);
    co_await WaitSeconds{0.15};
    finishedAt = world.Clock().Time();
}

Task Throws(Log& log) {
    co_await WaitSeconds{0.1};
    log.push_back("before");
    // Thrown after a wait, so it arises while the world ticks and not inside StartCoroutine.
    throw std::runtime_error("boom");
}

Task OuterOfThrowing(Log& log) {
    // The exception passes through this await and ends the outer sequence too, which is the one
    // named "fragile" in the log.
    co_await Throws(log);
    log.push_back("after");  // never reached
}

TEST_F(SequenceTest, NestedSequencesCarryTheirDueTime) {
    double finishedAt = -1;
    owner.StartCoroutine(Outer(world, log, finishedAt));
    world.Advance(1, 0.25);
    EXPECT_EQ(log, (Log{"inner", "inner"}));
    // Frames come every 0.25. The inner waits, due at 0.3 and 0.6, end in the frames at 0.5 and
    // 0.75, and the last is due within that same frame. Counted from frames, the second alone
    // would last until 1.0.
    EXPECT_DOUBLE_EQ(finishedAt, 0.75);  // 0.3 + 0.3 + 0.15 lands on a frame exactly
}

TEST_F(SequenceTest, ExceptionIsLoggedAndEndsOnlyThatSequence) {
    engine::LogCapture capture;
    int other = 0;
    owner.StartCoroutine(OuterOfThrowing(log), "fragile");
    owner.StartCoroutine(Forever(other));
    world.Advance(0.5, 0.05);
    EXPECT_EQ(log, (Log{"before"}));
    EXPECT_TRUE(capture.Contains("Error: "));
    EXPECT_TRUE(capture.Contains("fragile"));
    EXPECT_TRUE(capture.Contains("boom"));
    EXPECT_FALSE(owner.IsRunning("fragile"));
    EXPECT_EQ(other, 5);
    owner.StopAllCoroutines();
}

Task StartsAnother(Owner& owner, engine::World& world, double& finishedAt) {
    co_await WaitSeconds{0.1};
    owner.StartCoroutine(ChainOfWaits(world, 1, 0.9, finishedAt));
}

TEST_F(SequenceTest, SequenceStartedByASequenceCountsFromItsDueTime) {
    double finishedAt = -1;
    owner.StartCoroutine(StartsAnother(owner, world, finishedAt));
    world.Advance(2, 0.25);
    // Counted from the frame, 0.25 + 0.9 = 1.15 would end only at 1.25.
    EXPECT_DOUBLE_EQ(finishedAt, 1.0);  // 0.1 + 0.9, not the 0.25 frame that resumed it + 0.9
}

// Cloneable over Behaviour, so a clone copies steps while the sequences stay with the original.
struct Walker : engine::Cloneable<Walker, engine::Behaviour> {
    int steps = 0;
};

TEST_F(SequenceTest, ClonedBehaviourKeepsItsFieldsButNotItsSequences) {
    engine::Node& templ = world.Root().AddChild("walker");
    auto& walker = templ.AddComponent<Walker>();
    walker.steps = 3;
    int resumes = 0;
    walker.StartCoroutine(Forever(resumes), "walk");
    engine::Node& copy = world.Instantiate(templ);
    auto* copied = copy.GetComponent<Walker>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->steps, 3);
    EXPECT_FALSE(copied->IsRunning("walk"));
    EXPECT_TRUE(walker.IsRunning("walk"));
    walker.StopAllCoroutines();
}

TEST(SequenceStartTest, NeedsAWorld) {
    engine::LogCapture capture;
    engine::Node loose("loose");
    auto& owner = loose.AddComponent<Owner>();
    Log log;
    // Without a world there is nothing to run the sequence: the id is 0, an error is logged, and
    // the body does not get as far as its log line, even with a wait of 0.
    EXPECT_EQ(owner.StartCoroutine(WaitThenLog(log, 0, "x")), 0u);
    EXPECT_TRUE(capture.Contains("Error: "));
    EXPECT_TRUE(log.empty());
}

}  // namespace
