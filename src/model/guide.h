#pragma once
// The newcomer's guide: which deed moves it from one step to the next. Each call moves
// it on when the player is at that step and the deed is done, and says whether it did.
class IdleItemData;

namespace guide {

// A creature's first trip on the first floor, once its load is in the box.
bool AfterCreatureTrip(const IdleItemData& floor);
// The elevator's first load unloaded at the storage.
bool AfterElevatorTrip();
// The cart's first delivery.
bool AfterCartDelivery();
// The second floor unlocked, then its creature bought, however the player got there.
bool CatchUpSecondFloor(const IdleItemData& floor);
// After the guided trips and until the guide ends, every station that waits for a tap is
// pointed at: a player who follows the arrows never sits with nothing moving.
bool PointsAtWaitingStations();

}  // namespace guide
