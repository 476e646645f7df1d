#pragma once
// How long each trip of the chain takes: the creature's on its floor, the elevator's and the
// cart's. The chain waits these times and the income is worked out from them.
class IdleItemData;

namespace trip_times {

// A creature's trip: a dig a second until the load is full, a turn, the walk to the box,
// the drop, the walk back.
constexpr double kDig = 1;
constexpr double kTurnAfterDigging = 0.25;
constexpr double kWalk = 2;  // each way
constexpr double kDrop = 0.5;
// The whole trip of a creature that fills its load in `digs` digs (the last one needs no wait).
double FloorTrip(long long digs);

struct Elevator {
    double move = 1;  // each move, whatever the distance
    double stop = 1;  // loading at a floor
    double unload = 1;
    // Down to `floors` floors, a stop at each, back up and unloaded.
    double TripTo(int floors) const { return floors * (move + stop) + move + unload; }
};
// The elevator's times: its moves from the storage's base row.
Elevator ElevatorOf(const IdleItemData& storage);

struct Cart {
    double move = 1, load = 1, unload = 1;
    double Trip() const { return 2 * move + load + unload; }
};
// The cart's times, each the warehouse's base row walking time.
Cart CartOf(const IdleItemData& warehouse);

}  // namespace trip_times
