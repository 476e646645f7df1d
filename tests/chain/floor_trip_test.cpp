// The floor's trips: timing and load of one trip, taps, automation.
#include "chain_game.h"

namespace chaintest {
namespace {

// Plays trips on the first floor, which has its creature but stays below the automation level
// unless a test raises it. A tap on the creature starts one trip: coins build up on it, then drop
// into the floor's box. Tests move time by hand and compare Box with Carried, whose sum has to
// survive a restart. Tests that need the tutorial over end it themselves.
class FloorTrip : public ChainGame {
  protected:
    void SetUp() override {
        Launch();
        UnlockWithDragon(0);
    }
    bool TapDragon() { return Click(FloorPath(0, "Container/DragonHolder/Dragon")); }
    std::string Box() { return Digits(Floor(0).CurrentAmount()); }
    std::string Carried() { return Digits(Floor(0).CurrentAmountPerDragon()); }
};

TEST_F(FloorTrip, ATripMinesToCapacityWalksAndDropsItInTheBoxAfterFiveAndAQuarterSeconds) {
    ASSERT_TRUE(TapDragon());
    // The first number is a step from the sample before, so the load is read at 0.5, 1.5, 2.5 and
    // 3.1 s. Each dig adds 3, and the last is cut from 12 to the capacity of 10.
    const std::pair<double, const char*> carried[] = {{0.5, "3"}, {1.0, "6"}, {1.0, "9"}, {0.6, "10"}};
    for (auto [step, load] : carried) {
        Advance(step);
        EXPECT_EQ(Carried(), load);
    }
    // The steps above add up to 3.1 s, so this stops at 5.24 s, just short of the drop at 5.25 s,
    // and the next 0.02 s crosses it.
    Advance(5.24 - 3.1);
    EXPECT_EQ(Box(), "0");
    Advance(0.02);
    EXPECT_EQ(Box(), "10");
    EXPECT_EQ(Carried(), "0");
    EXPECT_EQ(StoredBox(3001), "10") << "the box is written at once";

    // Back at the work point at 7.75 s; the trip ends half a second later.
    Advance(7.74 - 5.26);
    EXPECT_TRUE(Floor(0).isWorking);
    Advance(0.5 + 0.02);
    EXPECT_FALSE(Floor(0).isWorking);
    EXPECT_FALSE(Floor(0).startGenerating);
    EXPECT_EQ(Box(), "10") << "below the automation level a tap makes one trip";
}

// What a creature has mined but not dropped when the game quits is in its box after the restart.
TEST_F(FloorTrip, AQuitDuringATripPutsTheCarriedLoadInTheBox) {
    // The box carries over from case to case: 0 + 3 = 3, then 3 + 9 = 12, then 12 + 10 = 22. At
    // 6.0 s the load is already dropped, so the box holds 32 and nothing is added on restart.
    const std::pair<double, const char*> cases[] = {{0.6, "3"}, {2.6, "9"}, {4.0, "10"}, {6.0, "0"}};
    for (auto [moment, carried] : cases) {
        const std::string box = Box();
        ASSERT_TRUE(TapDragon());
        Advance(moment);
        ASSERT_EQ(Carried(), carried) << moment;
        const auto expected =
            Digits(ClickerCalculation::addition(Floor(0).CurrentAmount(), ClickerCalculation::getNewVector(carried)));
        QuitAndRelaunch();
        EXPECT_EQ(Box(), expected) << moment << " s into the trip";
        EXPECT_EQ(StoredBox(3001), expected) << moment;
        EXPECT_EQ(Carried(), "0");
        Advance(1);
    }
}

TEST_F(FloorTrip, TheProgressBarShowsAndFillsOnceForEachSecondOfMining) {
    const std::string bar = FloorPath(0, "Container/ProgressBar");
    auto fill = [&] { return world->Find(bar + "/Fill")->GetComponent<engine::Image>()->fillAmount; };
    ASSERT_TRUE(TapDragon());
    // The 0.05 s offset keeps samples off the second's edge: they fall at 0.05 to 0.85 s, and the
    // step after the inner loop passes 0.95 s unchecked, where the fill is about to start over.
    Advance(0.05);
    for (int second = 0; second < 3; ++second) {
        float before = -1;
        for (int tenth = 0; tenth < 9; ++tenth) {
            EXPECT_TRUE(Shown(bar)) << "second " << second << ", tenth " << tenth;
            EXPECT_GT(fill(), before) << "second " << second << ", tenth " << tenth;
            before = fill();
            Advance(0.1);
        }
        Advance(0.1);
    }
}

TEST_F(FloorTrip, ATapDuringATripStartsNoSecondTripAndATapAfterItStartsTheNext) {
    ASSERT_TRUE(TapDragon());
    Advance(2);
    TapDragon();
    Advance(10);
    EXPECT_EQ(Box(), "10");
    // At 12 s the first trip has been over since 8.25 s, so this tap counts; 5.3 s then just
    // covers the next drop.
    TapDragon();
    Advance(5.3);
    EXPECT_EQ(Box(), "20");
}

TEST_F(FloorTrip, FromTheAutomationLevelTripsRepeatByThemselvesAndTapsDoNothing) {
    SetLevel(*Floor(0).myIdleItemData, 5);
    Floor(0).checkState();
    EXPECT_TRUE(Floor(0).automationOn);
    EXPECT_TRUE(Floor(0).startGenerating);
    const std::string capacity = Digits(Floor(0).myIdleItemData->GetWorkerCapacity(1));
    Advance(1);
    TapDragon();
    // A tapped trip sets isWorking, while the loop runs with it false, so true here would mean the
    // tap had started a trip of its own.
    EXPECT_FALSE(Floor(0).isWorking);
    Advance(60);
    // Every trip delivers exactly the capacity, whatever the trip's length.
    const auto box = Floor(0).CurrentAmount();
    const auto trips = ClickerCalculation::division(box, std::stoll(capacity));
    EXPECT_GE(std::stoi(Digits(trips)), 5);
    EXPECT_EQ(Digits(ClickerCalculation::multiplication(trips, ClickerCalculation::getNewVector(capacity))),
              Digits(box));
}

TEST_F(FloorTrip, EveryFloorAfterTheFirstWorksAloneFromItsCreatureOn) {
    EndTutorial();
    UnlockWithDragon(1);
    EXPECT_FALSE(Floor(0).automationOn) << "the first floor waits for taps until its tutorial levels";
    EXPECT_TRUE(Floor(1).automationOn);
    EXPECT_TRUE(Floor(1).startGenerating) << "no tap needed";
    EXPECT_TRUE(Floor(1).managerSpawned) << "its manager shows that it works alone";
    Advance(30);
    EXPECT_NE(Digits(Floor(1).CurrentAmount()), "0");
    EXPECT_EQ(Box(), "0");
}

TEST_F(FloorTrip, ALevelUpToFiveDuringATappedTripLetsTheLoopGoOn) {
    SetLevel(*Floor(0).myIdleItemData, 4);
    SetCash("100000000");
    ASSERT_TRUE(TapDragon());
    Advance(1);
    EndTutorial();
    ASSERT_TRUE(Click(FloorPath(0, "Container/BtnLevelUp")));
    EXPECT_EQ(Floor(0).Level(), 5);
    Advance(30);
    EXPECT_TRUE(Floor(0).startGenerating);
    EXPECT_TRUE(Floor(0).automationOn);
    EXPECT_FALSE(ClickerCalculation::isSmaller(Floor(0).CurrentAmount(), ClickerCalculation::getNewVector("20")));
}

}  // namespace
}  // namespace chaintest
