#include "model/guide.h"

#include "core/app_delegate.h"
#include "core/change_signal.h"
#include "core/enums.h"
#include "model/idle_item_data.h"
#include "store/idle_item.h"
#include "store/idle_my_item.h"

namespace guide {

namespace {

bool MoveOnFrom(TutorialStep step, bool done) {
    AppDelegate& hub = AppDelegate::sharedManager();
    if (!done || !hub.AtTutorialStep(step)) return false;
    hub.UpdateTutorialIndex();
    ChangeSignal::Publish(Change::tutorialStep);
    return true;
}

int Order(const IdleItemData& floor) { return floor.itemInfo->item_order; }

}  // namespace

bool AfterCreatureTrip(const IdleItemData& floor) {
    return MoveOnFrom(TutorialStep::TapFirstCreature, Order(floor) == 1);
}
bool AfterElevatorTrip() { return MoveOnFrom(TutorialStep::TapElevator, true); }
bool AfterCartDelivery() { return MoveOnFrom(TutorialStep::TapWarehouse, true); }

bool CatchUpSecondFloor(const IdleItemData& floor) {
    if (Order(floor) != 2) return false;
    return MoveOnFrom(TutorialStep::UnlockSecondFloor, floor.myItem->item_my_level >= 1) ||
           MoveOnFrom(TutorialStep::BuySecondCreature, floor.myItem->my_product_id != 0);
}

bool PointsAtWaitingStations() {
    const int step = AppDelegate::sharedManager().tutorialIndex;
    return step > static_cast<int>(TutorialStep::TapWarehouse) && step < static_cast<int>(TutorialStep::Over);
}

}  // namespace guide
