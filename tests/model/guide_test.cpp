// The newcomer's guide moves on only at its step and for its deed.
#include "model/guide.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/app_delegate.h"
#include "core/change_signal.h"
#include "core/enums.h"
#include "game_fixture.h"
#include "model/idle_item_data.h"
#include "store/idle_my_item.h"

namespace {

class GuideTest : public modeltest::GameFixture {
  protected:
    void SetUp() override {
        PackageSmallGame();
        Start(true);
    }
    static IdleItemData& Item(int idle_item_id) { return *IdleItemData::GetIdleItemForItem(idle_item_id); }
};

TEST_F(GuideTest, EachDeedMovesTheGuideOnFromItsStepOnly) {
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
        c.prepare();
        told = 0;
        EXPECT_EQ(c.deed(), c.moves) << c.name;
        EXPECT_EQ(hub.tutorialIndex, static_cast<int>(c.at) + (c.moves ? 1 : 0)) << c.name;
        EXPECT_EQ(told, c.moves ? 1 : 0) << c.name;
    }
}

}  // namespace
