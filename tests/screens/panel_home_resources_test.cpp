/*
 * Runs the resource bar inside a launched game and checks what a player would see of it: side
 * buttons, texts, the jackpot button's timing and the response to change signals. A test first
 * calls Open, which launches the game and sets the shared `bar` pointer. It then changes the model
 * through the fixture's helpers and reads nodes back by their path under the bar. Some tests
 * refresh the bar by hand with UpdateResourceBar. Others leave that call out on purpose, because
 * the refresh that follows a tap or a signal is what they check.
 */
#include "screens/panel_home_resources.h"

#include <gtest/gtest.h>

#include "chain/scroll_view_manager.h"
#include "core/change_signal.h"
#include "core/number_notation.h"
#include "model/boost_clock.h"
#include "model/income.h"
#include "panel_game.h"

namespace panelstest {
namespace {

using ResourceBarTest = PanelGame;

// Ends with a slash, so a child's name can be appended directly.
const std::string kBar = "Playfield/ResourceBar/";

TEST_F(ResourceBarTest, SideButtonsShowByUnlockedFloorsAndIncome) {
    Open();
    struct Step {
        std::size_t unlocked;
        bool withDragons;
        bool board, hundred, adBoost, instantCash;
    };
    // Each step unlocks further floors, with or without creatures.
    const Step steps[] = {
        {0, false, false, false, false, false}, {2, false, false, false, false, false},
        {3, false, true, false, false, false},  // the third floor shows the board without income
        {4, true, true, false, true, true},     {5, true, true, true, true, true},
    };
    // Needed before the loop, since only the first floor can be unlocked while the tutorial runs.
    EndTutorial();
    // Lives outside the loop because the steps build on each other: going from the step with 3
    // floors to the one with 4 clicks only floor index 3.
    std::size_t unlocked = 0;
    for (const Step& step : steps) {
        // Refilled at each step, as unlocking floors is paid from the cash.
        SetCash("100000000");
        for (; unlocked < step.unlocked; ++unlocked) {
            ASSERT_TRUE(Click(FloorPath(unlocked, "UnlockButtons/BtnUnlock"))) << "floor " << unlocked;
        }
        if (step.withDragons) {
            // Floors that already have a creature are skipped. The step with 4 floors fills
            // indices 0 to 3, and the step with 5 floors adds one at index 4 only.
            for (std::size_t i = 0; i < unlocked; ++i)
                if (!Floor(i).HasDragon()) GiveDragon(i);
            CartBoundIncome(10);
        }
        // The income was changed behind the bar's back, so it has to be refreshed before the
        // buttons are read.
        bar->UpdateResourceBar();
        SCOPED_TRACE("unlocked floors " + std::to_string(step.unlocked));
        EXPECT_EQ(Shown(kBar + "BtnPgBoard"), step.board);
        EXPECT_EQ(Shown(kBar + "Btn100x"), step.hundred);
        EXPECT_EQ(Shown(kBar + "AdBoost"), step.adBoost);
        EXPECT_EQ(Shown(kBar + "BtnInstantCash"), step.instantCash);
    }
}

// The tap that unlocks a floor shows what the unlocked floors open, without another refresh.
TEST_F(ResourceBarTest, TheThirdUnlockShowsTheBoardAtTheTap) {
    Open();
    EndTutorial();
    SetCash("100000000");
    for (std::size_t floor = 0; floor < 3; ++floor) {
        // Checked with 0, 1 and 2 floors unlocked, so it must be the third tap that brings the
        // button. No UpdateResourceBar is called anywhere in this test.
        EXPECT_FALSE(Shown(kBar + "BtnPgBoard")) << "before floor " << floor;
        ASSERT_TRUE(Click(FloorPath(floor, "UnlockButtons/BtnUnlock"))) << "floor " << floor;
    }
    EXPECT_TRUE(Shown(kBar + "BtnPgBoard"));
}

TEST_F(ResourceBarTest, EachSideButtonPlaysItsSoundAndOpensItsPanel) {
    Hub().SetTutorialStep(TutorialStep::Over);
    Open();
    // Five floors with income is the state in which the step table above expects all four of its
    // buttons to show.
    UnlockFloors(5, true);
    CartBoundIncome(10);
    bar->UpdateResourceBar();
    // 91 seconds lies inside the jackpot button's window, which runs from 90 to 120 seconds.
    Advance(91);  // the jackpot button comes back
    struct Row {
        const char* button;
        const char* sound;  // empty: silent
        Panel panel;
    };
    const Row table[] = {
        {"AdBoost", "boost", Panel::PanelAdBoost},       {"BtnPgBoard", "freeReward", Panel::PanelPgBoard},
        {"BtnWizard", "tapButton", Panel::PanelJackpot}, {"Btn100x", "tapButton", Panel::Panel100x},
        {"BtnInstantCash", "", Panel::PanelInstantCash},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.button);
        // Emptied for each row, so the list compared below holds only what this click played.
        sounds.clear();
        // The panel has to be closed beforehand, or finding it open after the click would prove
        // nothing.
        ASSERT_EQ(OpenPanel(row.panel), nullptr);
        ASSERT_TRUE(Click(kBar + row.button));
        EXPECT_NE(OpenPanel(row.panel), nullptr);
        // The whole list is compared, so a second sound fails as well as a missing one. An empty
        // name in the table stands for an empty list.
        EXPECT_EQ(sounds,
                  std::string(row.sound).empty() ? std::vector<std::string>{} : std::vector<std::string>{row.sound});
    }
}

TEST_F(ResourceBarTest, TextsOfCashGemsAndIncomeWithBoost) {
    Open();
    UnlockFloors(2, true);
    CartBoundIncome(103);
    SetCash("1234567");
    // Four digits are written in full and five are shortened: 9999 stays as it is, 12345 becomes
    // 12K.
    const struct {
        int gems;
        const char* text;
    } gemCases[] = {{9999, "9999"}, {12345, "12K"}};
    for (const auto& gems : gemCases) {
        SetGems(gems.gems);
        bar->UpdateResourceBar();
        EXPECT_EQ(Text(kBar + "Gems"), gems.text);
    }
    EXPECT_EQ(Text(kBar + "Cash"), "1.23M");
    EXPECT_EQ(Text(kBar + "IdleCash"), "103/s");
    EXPECT_FALSE(Shown(kBar + "IdleCashBoosted"));
    EXPECT_FALSE(Shown(kBar + "BoostTimer"));

    BoostClock::SetBoostedTime();
    bar->UpdateResourceBar();
    // The boost doubles the shown rate, from 103 to 206.
    EXPECT_EQ(Text(kBar + "IdleCash"), "206/s");
    // The stored rate is doubled too, not only its text.
    EXPECT_EQ(Digits(bar->arrIdleCash), "206");
    EXPECT_TRUE(Shown(kBar + "IdleCashBoosted"));
    EXPECT_TRUE(Shown(kBar + "BoostTimer"));
    bar->UpdateTimer("03:59:59");
    EXPECT_EQ(Text(kBar + "BoostTimer"), "03:59:59");
}

// Whether the jackpot button is shown at moments after the start, and where it stands.
struct WizardCase {
    const char* name;
    // The cases use 9 for a finished tutorial and 8 for one still under way.
    int tutorialIndex;
    bool income;
    // Must be in ascending order, since the test advances by the difference from the previous
    // moment.
    std::vector<std::pair<double, bool>> shownAt;  // seconds since the start
    // The default of -1 is below any moment reached, so the tutorial branch is then skipped.
    double tutorialEndsAt = -1;                    // seconds since the start, when it is under way
};

class JackpotCycleTest : public PanelGame, public ::testing::WithParamInterface<WizardCase> {};

TEST_P(JackpotCycleTest, AwayNinetySecondsPresentThirty) {
    const WizardCase& c = GetParam();
    Hub().SetTutorialIndex(c.tutorialIndex);
    Open();
    if (c.income) {
        UnlockFloors(1, true);
        CartBoundIncome(12);
    }
    bar->UpdateResourceBar();
    engine::Node& wizard = *world->Find(kBar + "BtnWizard");
    const engine::Vec3 rest = bar->WizardPosition;
    // While it is away, the button is parked 125 units to the right of its resting place.
    EXPECT_FLOAT_EQ(wizard.transform.localPosition.x, rest.x + 125);
    double now = 0;
    for (auto [at, shown] : c.shownAt) {
        // Splits the wait when the tutorial ends between two checks. With now at 120.5, an end at
        // 150 and the next check at 210.6, it advances 29.5 s, ends the tutorial, then advances
        // the remaining 60.1 s.
        if (c.tutorialEndsAt > now && c.tutorialEndsAt < at) {
            Advance(c.tutorialEndsAt - now);
            now = c.tutorialEndsAt;
            EndTutorial();
        }
        Advance(at - now);
        now = at;
        EXPECT_EQ(wizard.ActiveSelf(), shown) << "at " << at << " s";
        if (shown) {
            EXPECT_FLOAT_EQ(wizard.transform.localPosition.x, rest.x);
        }
    }
}

// The button is away for 90 s and present for 30 s, so it shows from 90 to 120 and again from 210
// to 240. The checks sit just beside those edges.
INSTANTIATE_TEST_SUITE_P(
    Cases, JackpotCycleTest,
    ::testing::Values(WizardCase{"AfterTheTutorial",
                                 9,
                                 true,
                                 {{89.5, false}, {90.6, true}, {119.5, true}, {120.5, false}, {210.6, true}}},
                      WizardCase{"WithoutIncome", 9, false, {{90.6, false}, {120.5, false}, {210.6, false}}},
                      // Away while the tutorial runs; the cycle goes on, so the button comes once it is over.
                      WizardCase{"DuringTheTutorialItStaysAway",
                                 8,
                                 true,
                                 {{90.6, false}, {120.5, false}, {210.6, true}, {240.5, false}},
                                 150}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResourceBarTest, AFloorLevelUpShowsAndPaysOnTheNewIncomeAtOnce) {
    Open();
    EndTutorial();
    UnlockFloors(1, true);
    // The first floor's creature, mining 100 a dig up to 1000, holds the rate down.
    CartBoundIncome(1000000);
    // Taken by reference, so the two assignments below change the creature's own data and not a
    // copy.
    auto& base = *Floor(0).myIdleItemData->allItemLevelUp.front();
    base.mining_speed = "100";
    base.worker_capacity = "1000";
    bar->UpdateResourceBar();
    const std::string before = Text(kBar + "IdleCash");
    const int from = Floor(0).Level();
    // No refresh is called inside this loop; the level-up tap alone has to update the rate.
    for (int level = from + 1; level <= from + 3; ++level) {
        ASSERT_TRUE(Click(FloorPath(0, "Container/BtnLevelUp")));
        ASSERT_EQ(Floor(0).Level(), level);
        // What the instant-cash and hundredfold offers pay on is the rate of the new level.
        EXPECT_EQ(Digits(bar->arrIdleCash), Digits(income::Rate())) << "level " << level;
        EXPECT_EQ(Text(kBar + "IdleCash"), ShowAmount(bar->arrIdleCash) + "/s");
    }
    // Guards the comparisons above, which would also hold if the level-ups had left the income
    // unchanged.
    EXPECT_NE(Text(kBar + "IdleCash"), before);
}

TEST_F(ResourceBarTest, TheBarAnswersTheSignalAndTheHooksUntilItIsDestroyed) {
    Open();
    UnlockFloors(1, true);
    SetGems(77);
    // The signal is what makes the bar read the wallet again; the test makes no direct call to it.
    ChangeSignal::Publish(Change::wallet);
    EXPECT_EQ(Text(kBar + "Gems"), "77");
    world->Destroy(*scene.resourceBar);
    // The shared pointer has to be cleared on destruction. From here on the test uses static calls
    // only and leaves `bar` alone.
    EXPECT_EQ(PanelHomeResources::SharedManager(), nullptr);
    ChangeSignal::Publish(Change::wallet);  // reaches no bar now, and does not crash
    ScreenHooks::CheckAllButtonActivation();
    ScreenHooks::UpdateBoostTimer("00:00:01");
}

}  // namespace
}  // namespace panelstest
