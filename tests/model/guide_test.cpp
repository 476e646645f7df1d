// The newcomer's guide moves on only at its step and for its deed, and points at one
// purchase at a time.
#include "model/guide.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/app_delegate.h"
#include "core/change_signal.h"
#include "core/clicker_calculation.h"
#include "core/enums.h"
#include "core/number_notation.h"
#include "game_fixture.h"
#include "model/approx_amount.h"
#include "model/idle_item_data.h"
#include "model/idle_resources.h"
#include "model/income.h"
#include "store/idle_item.h"
#include "store/idle_my_item.h"

namespace {

// The helpers set the wallet to an exact sum, because the rules tested here turn on whether the
// cash covers a price or falls one coin short of it.
class GuideTest : public modeltest::SmallGameTest {
  protected:
    static void SetCash(const BigNumber& amount) {
        constexpr int cash = static_cast<int>(ResourceIndex::cashIndex);
        IdleResources& wallet = IdleResources::getInstance();
        // Taking out the whole balance first makes the sum below the entire wallet, so no case
        // depends on what an earlier one left there.
        wallet.subResource(cash, wallet.amountOfIdleResource(cash));
        wallet.addResource(cash, amount);
    }
    // Gives the largest sum that still does not pay for a price, the other side of the boundary
    // from the price itself.
    static BigNumber LessOne(const BigNumber& amount) {
        return ClickerCalculation::subtraction(amount, ClickerCalculation::getNewVector("1"));
    }
};

// The small game's chain (as in the income's test): the storage's elevator and the
// warehouse's cart work alone from level 3; floor 3001 at 5 works alone and makes 4 a
// second, floor 3003 at 1 makes 695 (more than the elevator or the cart carries).
TEST_F(GuideTest, RecommendsTheUnlockItCanPayElseTheQuickestPaybackElseWhatHoldsTheIncomeDown) {
    AppDelegate::sharedManager().SetTutorialStep(TutorialStep::Over);
    // At storage 3 and warehouse 3 floor 3001 alone makes about 4 a second, so the floors bind.
    // Opening floor 3003 adds 695, and the cart's 528 in 16 s, 33 a second, becomes the least.
    // With the warehouse at 5 the cart moves 936 in 16 s, about 58, and the elevator's 440 in 12
    // s, about 37, binds. The last case differs from the one before it only in the cash.
    const struct {
        const char* name;
        int storage, warehouse, thirdFloor;
        bool cashForUnlock;
        guide::Advice::Kind kind;
        int station;
    } cases[] = {
        // No level-up adds: the elevator waits two levels of the storage away.
        {"elevator two levels from working alone", 1, 3, 0, false, guide::Advice::Kind::LevelUp, 2001},
        {"elevator one level from working alone", 2, 3, 0, false, guide::Advice::Kind::LevelUp, 2001},
        {"cart waits for a tap", 3, 1, 0, false, guide::Advice::Kind::LevelUp, 1001},
        {"floors bound", 3, 3, 0, false, guide::Advice::Kind::LevelUp, 3001},
        {"cart bound", 3, 3, 1, false, guide::Advice::Kind::LevelUp, 1001},
        {"elevator bound", 3, 5, 1, false, guide::Advice::Kind::LevelUp, 2001},
        {"the unlock paid for comes first", 3, 5, 1, true, guide::Advice::Kind::Unlock, 3002},
    };
    for (const auto& c : cases) {
        Set(2001, c.storage);
        Set(1001, c.warehouse);
        Set(3001, 5, 11);
        Set(3002, static_cast<int>(ContentState::readytounlocked));
        // Without a level the third floor loses its creature too, so it adds nothing to the income
        // of that case.
        Set(3003, c.thirdFloor, c.thirdFloor ? 12 : 0);
        const BigNumber unlock = guide::UnlockPrice(Item(3002));
        // One coin short must turn the advice away from the unlock, since an unlock that can be
        // paid for wins over any level-up.
        SetCash(c.cashForUnlock ? unlock : LessOne(unlock));
        const guide::Advice advice = guide::Recommended();
        EXPECT_EQ(advice.kind, c.kind) << c.name;
        ASSERT_NE(advice.station, nullptr) << c.name;
        EXPECT_EQ(advice.station->itemInfo->idle_item_id, c.station) << c.name;
    }
    // Two floors at work, floors bound: each level-up adds, the one back sooner is chosen.
    Set(1001, 5);
    Set(3002, 1, 12);
    Set(3003, static_cast<int>(ContentState::readytounlocked));
    SetCash(ZeroAmount());
    // Seconds until a level-up has earned back its price: the price of the next level over the
    // income a second gained when that floor alone stands one level higher.
    const auto payback = [](int floor) {
        return approx_amount::ToDouble(Item(floor).GetLevelUpPrice(1)) /
               (income::Now(&Item(floor), 1).rate - income::Now().rate);
    };
    // Unless the floors bind, a floor's level-up adds nothing and the payback above would divide
    // by zero.
    ASSERT_EQ(income::Now().limit, income::Station::Floors);
    // With equal paybacks either floor would be a right answer, and the comparison below would
    // prove nothing.
    ASSERT_NE(payback(3001), payback(3002));
    EXPECT_EQ(guide::Recommended().station, &Item(payback(3001) < payback(3002) ? 3001 : 3002));
    // Closing 3002 and opening 3003 moves the limit from the floors to the elevator, still at
    // storage level 3 from the last case of the table, which is why its load of 440 is named
    // below.
    Set(3002, static_cast<int>(ContentState::readytounlocked));
    Set(3003, 1, 12);
    Set(1001, 5);

    // The text calls station 3002, the second floor, floor 1.
    EXPECT_EQ(guide::NextGoal(), "Unlock floor 1: " + ShowAmount(guide::UnlockPrice(Item(3002))));
    EXPECT_EQ(guide::HeldBackBy(), "Held back: the elevator carries 440 a trip");
    Set(3002, 1, 12);
    Set(3003, 1, 12);
    EXPECT_EQ(guide::NextGoal(), "") << "every floor open";
}

// An arrow shows on the step's or the recommended purchase only while the cash covers it.
TEST_F(GuideTest, PointsOnlyAtAPurchaseTheCashCovers) {
    AppDelegate& hub = AppDelegate::sharedManager();
    Set(2001, 3);
    Set(1001, 3);
    // With storage and warehouse at 3 this floor is what binds, so its level-up is the advice once
    // the guide is over.
    Set(3001, 5, 11);
    Set(3002, static_cast<int>(ContentState::readytounlocked));
    Set(3003, static_cast<int>(ContentState::locked));
    const BigNumber unlock = guide::UnlockPrice(Item(3002));
    // The price of one level on from 5. It has to stay below the unlock price, or the case after
    // the guide would point at the unlock instead.
    const BigNumber level = Item(3001).GetLevelUpPrice(1);
    // The two pointers are the stations expected to carry an arrow, null for none, and are
    // compared by address. The step that asks for a creature expects neither, although the cash
    // would pay for the unlock: buying a creature is not one of the two purchases pointed at.
    const struct {
        const char* name;
        TutorialStep at;
        BigNumber cash;
        const IdleItemData *levelUp, *unlock;
    } cases[] = {
        {"the second unlock paid for", TutorialStep::UnlockSecondFloor, unlock, nullptr, &Item(3002)},
        {"the second unlock short by one", TutorialStep::UnlockSecondFloor, LessOne(unlock), nullptr, nullptr},
        {"the first floor's level paid for", TutorialStep::LevelUpFirstFloor, level, &Item(3001), nullptr},
        {"the first floor's level short by one", TutorialStep::LevelUpFirstFloor, LessOne(level), nullptr, nullptr},
        {"a creature to buy", TutorialStep::BuySecondCreature, unlock, nullptr, nullptr},
        {"after the guide, the floors bound", TutorialStep::Over, level, &Item(3001), nullptr},
        {"after the guide, short by one", TutorialStep::Over, LessOne(level), nullptr, nullptr},
    };
    for (const auto& c : cases) {
        hub.SetTutorialStep(c.at);
        SetCash(c.cash);
        const guide::Pointed pointed = guide::PointedAt();
        EXPECT_EQ(pointed.levelUp, c.levelUp) << c.name;
        EXPECT_EQ(pointed.unlock, c.unlock) << c.name;
    }
}

TEST_F(GuideTest, EachDeedMovesTheGuideOnFromItsStepOnly) {
    // The cases run in order on one game, and what a case prepares stays for the next. The second
    // floor is back at level 0 when its creature is set, so at that step the creature alone moves
    // the guide on.
    const struct {
        const char* name;
        TutorialStep at;
        std::function<void()> prepare;
        std::function<bool()> deed;
        bool moves;
    } cases[] = {
        {"the first floor's trip", TutorialStep::TapFirstCreature, [] {},
         [] { return guide::AfterCreatureTrip(Item(3001)); }, true},
        {"another floor's trip", TutorialStep::TapFirstCreature, [] {},
         [] { return guide::AfterCreatureTrip(Item(3002)); }, false},
        {"a trip at another step", TutorialStep::TapElevator, [] {},
         [] { return guide::AfterCreatureTrip(Item(3001)); }, false},
        {"the elevator's trip", TutorialStep::TapElevator, [] {}, [] { return guide::AfterElevatorTrip(); }, true},
        {"the cart's delivery", TutorialStep::TapWarehouse, [] {}, [] { return guide::AfterCartDelivery(); }, true},
        {"a delivery after the guide", TutorialStep::Over, [] {}, [] { return guide::AfterCartDelivery(); }, false},
        {"the second floor unlocked", TutorialStep::UnlockSecondFloor, [] { Item(3002).myItem->item_my_level = 1; },
         [] { return guide::CatchUpSecondFloor(Item(3002)); }, true},
        {"the second floor still locked", TutorialStep::UnlockSecondFloor, [] { Item(3002).myItem->item_my_level = 0; },
         [] { return guide::CatchUpSecondFloor(Item(3002)); }, false},
        {"the second floor's creature", TutorialStep::BuySecondCreature, [] { Item(3002).myItem->my_product_id = 12; },
         [] { return guide::CatchUpSecondFloor(Item(3002)); }, true},
        {"the third floor is not the second", TutorialStep::UnlockSecondFloor,
         [] { Item(3003).myItem->item_my_level = 1; }, [] { return guide::CatchUpSecondFloor(Item(3003)); }, false},
    };
    AppDelegate& hub = AppDelegate::sharedManager();
    int told = 0;
    ChangeSignal::Subscribe({Change::tutorialStep}, [&](Changes) { ++told; });
    for (const auto& c : cases) {
        hub.SetTutorialStep(c.at);
        // The station is changed only after the step is set, so the deed finds both as its case
        // describes them.
        c.prepare();
        // Clears whatever was signalled while the case was set up, so that only the deed's own
        // signal is counted.
        told = 0;
        EXPECT_EQ(c.deed(), c.moves) << c.name;
        // A deed that counts moves exactly one step, never two, even where the station would
        // already satisfy more.
        EXPECT_EQ(hub.tutorialIndex, static_cast<int>(c.at) + (c.moves ? 1 : 0)) << c.name;
        EXPECT_EQ(told, c.moves ? 1 : 0) << c.name;
    }
}

}  // namespace
