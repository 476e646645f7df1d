// The income from the chain's figures: which floors count, which station holds the rate
// down and why, and what a boost doubles.
#include "model/income.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"
#include "model/boost_clock.h"
#include "model/idle_item_data.h"
#include "store/idle_my_item.h"

namespace {

using ::testing::HasSubstr;

using IncomeTest = modeltest::SmallGameTest;

// The small catalogue's floors: (speed, capacity) 5/40, 7/60 and 2e3/4e3; each trip adds
// 4.75 s of turns, walks and the drop to a second per dig that leaves room in the load.
TEST_F(IncomeTest, AFloorDeliversItsLoadOnceATrip) {
    struct Case {
        int floor;
        double perSecond;
    };
    for (const Case& c : {Case{3001, 40 / 11.75}, Case{3002, 60 / 12.75}, Case{3003, 4000 / 5.75}}) {
        Set(c.floor, 1, 11);
        EXPECT_DOUBLE_EQ(income::FloorOutput(Item(c.floor), 1), c.perSecond) << c.floor;
    }
    Set(3002, 1, 0);
    EXPECT_EQ(income::FloorOutput(Item(3002), 1), 0) << "no creature, nothing mined";
}

// Storage at level 3 carries 440 in trips of 4 s a floor and 4 s back and unloaded; the
// warehouse at level 3 carries 528 in 16 s, at level 5 936.
TEST_F(IncomeTest, TheLeastOfFloorsElevatorAndCartIsTheRateAndSaysWhy) {
    struct Case {
        const char* name;
        int storage, warehouse, firstFloor, thirdFloor;
        double rate;
        income::Station limit;
        const char* why;
    };
    const double first = income::FloorOutput((Set(3001, 5, 11), Item(3001)), 5);
    const Case cases[] = {
        {"elevator waits for a tap", 2, 3, 5, 0, 0, income::Station::Elevator, "the elevator waits for a tap"},
        {"cart waits for a tap", 3, 2, 5, 0, 0, income::Station::Cart, "the cart waits for a tap"},
        {"first floor waits for a tap", 3, 3, 4, 0, 0, income::Station::Floors, "the floors wait for a tap"},
        {"floors bound", 3, 3, 5, 0, first, income::Station::Floors, "the floors make 4 a second"},
        // The third floor's box fills the elevator: 440 over the 12 s trip to the second stop.
        {"cart bound", 3, 3, 5, 1, 528 / 16.0, income::Station::Cart, "the cart carries 528 a trip"},
        {"elevator bound", 3, 5, 5, 1, 440 / 12.0, income::Station::Elevator, "the elevator carries 440 a trip"},
    };
    for (const Case& c : cases) {
        Set(2001, c.storage);
        Set(1001, c.warehouse);
        Set(3001, c.firstFloor, 11);
        Set(3003, c.thirdFloor, c.thirdFloor ? 12 : 0);
        const income::Flow flow = income::Now();
        EXPECT_DOUBLE_EQ(flow.rate, c.rate) << c.name;
        EXPECT_EQ(flow.limit, c.limit) << c.name;
        EXPECT_THAT(flow.why, HasSubstr(c.why)) << c.name;
    }
    // Elevator bound: a level of the storage adds (587 - 440) / 12 a second, one of a floor nothing.
    EXPECT_EQ(income::AddedByLevelUp(Item(2001)), (BigNumber{"12", "0"}));
    EXPECT_EQ(income::AddedByLevelUp(Item(3001)), ZeroAmount());
    EXPECT_EQ(income::Rate(), (BigNumber{"37", "0"})) << "to the nearest coin";
}

TEST_F(IncomeTest, ABoostDoublesTheShownIncomeAndTheRewardsTheTableNames) {
    Set(2001, 3);
    Set(1001, 3);
    Set(3001, 1, 11);
    Set(3003, 1, 12);
    const BigNumber rate = income::Rate();  // the cart's 33 a second
    ASSERT_EQ(rate, (BigNumber{"33", "0"}));
    EXPECT_EQ(income::Shown(), rate);
    EXPECT_EQ(income::EarnedOver(100), (BigNumber{"3300", "0"}));
    BoostClock::SetBoostedTime();
    EXPECT_EQ(income::Shown(), (BigNumber{"66", "0"}));
    EXPECT_EQ(income::RewardBase(income::Reward::Hundredfold), (BigNumber{"66", "0"}));
    EXPECT_EQ(income::RewardBase(income::Reward::InstantCash), (BigNumber{"66", "0"}));
    EXPECT_EQ(income::RewardBase(income::Reward::Jackpot), rate);
    EXPECT_EQ(income::RewardBase(income::Reward::OfflineEarnings), rate);
    EXPECT_EQ(income::EarnedOver(100), (BigNumber{"3300", "0"}));
}

}  // namespace
