/*
 * Drives buttons, sliders, a tappable component and an animator through their public calls and
 * checks what reaches the callbacks. The callbacks write to local counters or a local vector
 * captured by reference, so each expectation compares running totals rather than fresh counts.
 * Where time matters, the node hangs under a world's root and the world's clock is advanced by
 * hand. Where only clicks or cloning matter, a node without a world is enough.
 */
#include "engine/ui.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/node.h"
#include "engine/world.h"

namespace {

TEST(ButtonTest, ClickRunsListenersOnlyWhenInteractableAndShown) {
    engine::World world;
    engine::Node& node = world.Root().AddChild("Button");
    auto& button = node.AddComponent<engine::Button>();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    button.AddListener([&] { ++clicks; });

    // The return value says whether the click was accepted; both listeners have run by the time it
    // returns.
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(clicks, 2);

    button.SetInteractable(false);
    EXPECT_FALSE(button.Click());
    button.SetInteractable(true);
    node.SetActive(false);
    EXPECT_FALSE(button.Click());
    EXPECT_EQ(clicks, 2);

    node.SetActive(true);
    button.RemoveAllListeners();
    // With no listener left the click is still accepted, so true does not mean that a handler ran.
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(clicks, 2);
}

TEST(ButtonTest, ListenerMayRebindTheButton) {
    engine::Node node("Button");
    auto& button = node.AddComponent<engine::Button>();
    int first = 0, second = 0;
    // The listener empties the list it is being called from and goes on to use its captures, so
    // its closure has to live until the call ends. The replacement must wait for the next click:
    // run in the same one, it would bring second to 2.
    button.AddListener([&] {
        ++first;
        button.RemoveAllListeners();
        button.AddListener([&] { ++second; });
    });
    button.Click();
    button.Click();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(ButtonTest, ClonesDropHandlersButKeepState) {
    engine::Node templ("Row");
    auto& button = templ.AddComponent<engine::Button>();
    button.SetInteractable(false);
    int taps = 0;
    button.AddListener([&] { ++taps; });
    templ.AddComponent<engine::Clickable>().onTap = [&] { ++taps; };

    auto copy = templ.Clone();
    auto* copiedButton = copy->GetComponent<engine::Button>();
    EXPECT_FALSE(copiedButton->Interactable());
    copiedButton->SetInteractable(true);
    EXPECT_TRUE(copiedButton->Click());
    // Tap reports whether a handler was there to run: false on the copy, true on the template
    // below. Both handlers share one counter, so a handler carried over by either component would
    // show in taps.
    EXPECT_FALSE(copy->GetComponent<engine::Clickable>()->Tap());
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(templ.GetComponent<engine::Clickable>()->Tap());
    EXPECT_EQ(taps, 1);
}

// Held down, a repeating button clicks on the game clock: after its delay, then at its
// interval, until it is let go, or stops once it cannot be clicked; one without a repeat
// leaves the click to the release.
TEST(ButtonTest, HeldItClicksAfterItsDelayThenAtItsIntervalUntilLetGoOrRefused) {
    engine::World world;
    engine::Node& node = world.Root().AddChild("Button");
    auto& button = node.AddComponent<engine::Button>();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    button.SetRepeat({0.5, 0.2});

    button.Press();
    world.Advance(0.45);
    EXPECT_EQ(clicks, 0) << "no click before the delay";
    // The clock now stands at 0.55, past the first click at 0.5 and short of the next at 0.7.
    world.Advance(0.1);
    EXPECT_EQ(clicks, 1);
    world.Advance(0.4);  // 0.7 and 0.9
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(button.Release()) << "the hold clicked: letting go is no tap";
    world.Advance(1);
    EXPECT_EQ(clicks, 3) << "let go, it stops";

    button.Press();
    world.Advance(0.3);
    EXPECT_FALSE(button.Release()) << "a short press is a tap for the release to make";
    world.Advance(1);
    EXPECT_EQ(clicks, 3);

    button.Press();
    // A new press starts the delay afresh: 0.6 seconds hold only the click at 0.5.
    world.Advance(0.6);
    EXPECT_EQ(clicks, 4);
    button.SetInteractable(false);
    // The click due at 0.7 falls in this stretch and is refused. Enabling the button again does
    // not revive the hold, which needs a new press.
    world.Advance(0.3);
    button.SetInteractable(true);
    world.Advance(1);
    EXPECT_EQ(clicks, 4) << "a refused click ends the hold";
    button.Release();

    button.SetRepeat({});
    button.Press();
    world.Advance(2);
    EXPECT_FALSE(button.Release());
    EXPECT_EQ(clicks, 4) << "no repeat, no clicks while held";
}

// A slide tells the new value, clamped, only when it changed and while shown; a copy of
// the template tells nobody.
TEST(SliderTest, ASlideTellsTheClampedValueOnlyWhenItChanges) {
    engine::World world;
    engine::Node& node = world.Root().AddChild("Slider");
    auto& slider = node.AddComponent<engine::Slider>();
    std::vector<float> told;
    slider.onChange = [&](float v) { told.push_back(v); };
    // The repeated 0.25 tells nobody, 1.5 is told as 1 and -2 as 0. Every slide returns true, even
    // the one that changes nothing.
    for (const float to : {0.25f, 0.25f, 1.5f, -2.0f}) EXPECT_TRUE(slider.SlideTo(to));
    EXPECT_EQ(told, (std::vector<float>{0.25f, 1.0f, 0.0f}));
    slider.SetValue(0.5f);  // the panel showing the setting: nobody told
    EXPECT_EQ(told.size(), 3u);
    node.SetActive(false);
    EXPECT_FALSE(slider.SlideTo(0.9f));
    EXPECT_EQ(slider.Value(), 0.5f);

    auto copy = node.Clone();
    copy->SetActive(true);
    // 0.1 differs from the copied 0.5, so a handler that had come along would have been called
    // here.
    EXPECT_TRUE(copy->GetComponent<engine::Slider>()->SlideTo(0.1f));
    EXPECT_EQ(told.size(), 3u);
}

TEST(AnimatorTest, TriggersDriveTheStateAndAreRemembered) {
    engine::World world;
    auto& animator = world.Root().AddChild("Miner").AddComponent<engine::Animator>();
    EXPECT_EQ(animator.CurrentState(), "Idle");
    world.Advance(0.5, 0.1);
    EXPECT_NEAR(animator.StateTime(), 0.5, 1e-5);

    // The trigger's name becomes the current state and the time in that state starts again from
    // zero.
    animator.SetTrigger("Walk");
    EXPECT_EQ(animator.CurrentState(), "Walk");
    EXPECT_DOUBLE_EQ(animator.StateTime(), 0);
    animator.SetBool("Carrying", true);
    EXPECT_TRUE(animator.GetBool("Carrying"));
    EXPECT_FALSE(animator.GetBool("Unknown"));

    // With Walk, 21 triggers have been set and only the latest 16 are kept, so Walk and T0 to T3
    // have dropped out.
    for (int i = 0; i < 20; ++i) animator.SetTrigger(fmt::format("T{}", i));
    ASSERT_EQ(animator.RecentTriggers().size(), 16u);
    EXPECT_EQ(animator.RecentTriggers().front(), "T4");
    EXPECT_EQ(animator.RecentTriggers().back(), "T19");
    animator.Play("Idle");
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

}  // namespace
