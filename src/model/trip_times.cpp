/*
 * Turns dig counts and the stations' base rows into trip times in seconds.
 */
#include "model/trip_times.h"

#include "model/idle_item_data.h"
#include "store/idle_item_level_up.h"

namespace trip_times {

namespace {
double BaseWalk(const IdleItemData& station, double fallback) {
    return station.allItemLevelUp.empty() ? fallback
                                          : static_cast<double>(station.allItemLevelUp.front()->walking_speed);
}
}  // namespace

// Three digs take 2 + 0.25 + 4 + 0.5 = 6.75; zero or fewer digs cost no digging time, as one does.
double FloorTrip(long long digs) {
    return static_cast<double>(digs > 0 ? digs - 1 : 0) * kDig + kTurnAfterDigging + 2 * kWalk + kDrop;
}

Elevator ElevatorOf(const IdleItemData& storage) {
    // The struct's own default move is the fallback when the station has no level rows.
    Elevator times;
    times.move = BaseWalk(storage, times.move);
    return times;
}

Cart CartOf(const IdleItemData& warehouse) {
    Cart times;
    times.move = times.load = times.unload = BaseWalk(warehouse, times.move);
    return times;
}

}  // namespace trip_times
