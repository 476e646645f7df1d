// Ten levels or as many as the cash pays for in one tap: each level is bought as if on its
// own, with everything a single level sets off, for exactly the sum of the single prices.
#include "chain_game.h"
#include "core/number_notation.h"
#include "model/level_up_count.h"

namespace chaintest {
namespace {

// Starts every test with the first floor unlocked and a creature on it. The expected cost is
// always built from single-level prices and compared with what the wallet really lost, so a bulk
// purchase cannot hide a discount or a surcharge.
class BulkLevelUp : public ChainGame {
  protected:
    void SetUp() override {
        Launch();
        UnlockWithDragon(0);
    }
    // The step is set through a free function and not on the scene, so each test hands x1 back to
    // the next.
    void TearDown() override { level_up::SetStep(level_up::Step::One); }
    // What the x1 button charges for each of `levels` levels from `from` on, added up.
    static BigNumber SinglePrices(const IdleItemData& station, int from, int levels) {
        BigNumber sum = ZeroAmount();
        // The price at a level buys the next one: ten levels from 3 add the prices of levels 3 to
        // 12 and end at level 13.
        for (int level = from; level < from + levels; ++level)
            sum = ClickerCalculation::addition(sum, station.GetLevelUpPriceForLevel(level));
        return sum;
    }
    // Takes the cash noted before a purchase and returns the loss as digits, so that amounts can
    // be compared as plain strings.
    static std::string Spent(const BigNumber& before) {
        return ClickerCalculation::getStringValueForData(ClickerCalculation::subtraction(before, CashAmount()));
    }
};

TEST_F(BulkLevelUp, TenLevelsOfTheFirstFloorMoveTheGuideAndStartItsAutomationOnTheWay) {
    IdleItemData& floor = *Floor(0).myIdleItemData;
    SetLevel(floor, 3);
    // SetLevel changes only the item and its database row, so the floor itself is asked to look at
    // its state again.
    Floor(0).checkState();
    Hub().SetTutorialStep(TutorialStep::LevelUpFirstFloor);
    SetCash("100000000");
    const BigNumber before = CashAmount();
    level_up::SetStep(level_up::Step::Ten);
    Floor(0).OnclickLevelUp();
    EXPECT_EQ(floor.myItem->item_my_level, 13);
    EXPECT_EQ(Spent(before), ClickerCalculation::getStringValueForData(SinglePrices(floor, 3, 10)));
    // The tap goes from 3 straight to 13, so a guide that looked for level 5 only at the end of
    // the purchase would miss it.
    EXPECT_TRUE(Hub().AtTutorialStep(TutorialStep::UnlockSecondFloor)) << "the guide's level 5 was passed";
    EXPECT_EQ(Floor(1).Level(), 0) << "the second floor is ready to unlock";
    EXPECT_TRUE(Floor(0).automationOn);
}

TEST_F(BulkLevelUp, TenLevelsOfTheStorageAndTheWarehouseStartTheElevatorAndTheCartAtTheirLevel) {
    EndTutorial();
    Advance(0.1);  // the cart loop sees the first floor's creature and starts the elevator
    ASSERT_TRUE(Top().elevatortActivated);
    SetCash("100000000");
    level_up::SetStep(level_up::Step::Ten);
    for (IdleItemData* station : {Top().storageData.get(), Top().wareHouseData.get()}) {
        // Noted anew for each station, so the warehouse's cost does not include the storage's.
        const BigNumber before = CashAmount();
        const BigNumber expected = SinglePrices(*station, 1, 10);
        if (station == Top().storageData.get())
            Top().OnClickStorageLevelUp();
        else
            Top().OnCLickWareHouseLevelUp();
        EXPECT_EQ(station->myItem->item_my_level, 11);
        EXPECT_EQ(Spent(before), ClickerCalculation::getStringValueForData(expected));
    }
    EXPECT_TRUE(Elevator().TripRunning()) << "the elevator runs alone from the storage's level 3";
    SetBox(0, "10");
    Top().SetStorageAmount(ClickerCalculation::getNewVector("100"));
    // Noted after both purchases, so only cart deliveries can change the difference.
    const BigNumber before = CashAmount();
    // Nobody taps the cart here. A trip is four legs of 1 s at the catalogue's walking speed, so
    // ten seconds leave room for a delivery.
    Advance(10);
    EXPECT_FALSE(ClickerCalculation::isNumberZero(ClickerCalculation::subtraction(CashAmount(), before)))
        << "the cart runs alone from the warehouse's level 3";
    // The top cell keeps its own copy of the capacity, which must follow the new level.
    EXPECT_EQ(Top().storageCapacity, Top().storageData->GetWorkerCapacity(1)) << "the storage's figures follow";
}

TEST_F(BulkLevelUp, MaxBuysWhatTheCashPaysForAndTenBuysNothingShortOfItsSum) {
    EndTutorial();
    IdleItemData& floor = *Floor(0).myIdleItemData;
    SetLevel(floor, 6);
    // Three levels and one coin short of the fourth.
    const BigNumber three = SinglePrices(floor, 6, 3);
    // The cash is the prices of levels 6, 7, 8 and 9 less 1: enough to go from 6 to 9, but not to
    // 10.
    const BigNumber cash = ClickerCalculation::subtraction(
        ClickerCalculation::addition(three, floor.GetLevelUpPriceForLevel(9)), ClickerCalculation::getNewVector("1"));
    SetCash(ClickerCalculation::getStringValueForData(cash));

    level_up::SetStep(level_up::Step::Ten);
    Floor(0).OnclickLevelUp();
    EXPECT_EQ(floor.myItem->item_my_level, 6) << "ten levels are all or nothing";
    // The clock does not advance in this test, so only a purchase could change the cash.
    EXPECT_EQ(Spent(cash), "0");

    level_up::SetStep(level_up::Step::Most);
    // Asking for the number of levels buys nothing; the click below still finds the floor at level
    // 6.
    EXPECT_EQ(level_up::Levels(floor, level_up::Step::Most), 3);
    Floor(0).OnclickLevelUp();
    EXPECT_EQ(floor.myItem->item_my_level, 9);
    EXPECT_EQ(Spent(cash), ClickerCalculation::getStringValueForData(three));
}

TEST_F(BulkLevelUp, TheStepSwitchGoesRoundAndEveryLevelUpButtonPricesItsLevels) {
    EndTutorial();
    IdleItemData& floor = *Floor(0).myIdleItemData;
    SetLevel(floor, 5);
    SetCash("100000000");
    Floor(0).checkState();
    const char* kSwitch = "Playfield/MenuStrip/BtnLevelUpStep";
    const auto label = [&](const std::string& path) { return world->Find(path)->GetComponent<engine::Label>()->text; };
    // The rows stand in the order the switch goes round from x1, because the loop clicks it once
    // per row. A level count of 0 means that it depends on the cash and is worked out in the loop.
    const struct {
        level_up::Step step;
        const char* name;
        int levels;
    } rounds[] = {{level_up::Step::Ten, "x10", 10}, {level_up::Step::Most, "max", 0}, {level_up::Step::One, "x1", 1}};
    for (const auto& round : rounds) {
        ASSERT_TRUE(Click(kSwitch));
        EXPECT_EQ(level_up::CurrentStep(), round.step);
        EXPECT_EQ(label(std::string(kSwitch) + "/Step"), round.name);
        const int levels = round.levels ? round.levels : level_up::Levels(floor, level_up::Step::Most);
        // Nothing is bought in the loop, so each price is summed from level 5. It is compared in
        // the short notation the button shows.
        EXPECT_EQ(label(FloorPath(0, "Container/BtnLevelUp/Price")), ShowAmount(SinglePrices(floor, 5, levels)))
            << round.name;
    }
}

}  // namespace
}  // namespace chaintest
