#pragma once
// The newcomer's guide: which deed moves it from one step to the next, and what it points
// at. Each step call moves it on when the player is at that step and the deed is done, and
// says whether it did.
#include <string>

#include "core/big_number.h"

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
// After the guided trips, every station that waits for a tap is pointed at: a player who
// follows the arrows never sits with nothing moving.
bool PointsAtWaitingStations();
bool TutorialOver();
// An unlocked floor without a creature, while the guide's step or its end asks for one:
// the floor's buy button, and the shop's first creature, are pointed at.
bool WantsCreature(const IdleItemData& floor);
bool WantsCreature();

// The one purchase recommended next. The next floor's unlock once the cash covers it;
// else the level-up that pays itself back soonest (its price over what it adds to the
// income); when no level-up adds anything, the level-up of the station that holds the
// income down.
struct Advice {
    enum class Kind { None, LevelUp, Unlock } kind = Kind::None;
    const IdleItemData* station = nullptr;
    BigNumber price;
};
Advice Recommended();

// The level-up and the unlock an arrow shows on, if any: the guide's step points at it,
// or it is the recommended purchase, and the cash covers it (an arrow on a price the cash
// cannot pay leads nowhere).
struct Pointed {
    const IdleItemData* levelUp = nullptr;
    const IdleItemData* unlock = nullptr;
};
Pointed PointedAt();

// The floor the player unlocks next, if any, and its price now.
const IdleItemData* NextFloor();
BigNumber UnlockPrice(const IdleItemData& floor);
// "Unlock floor 6: 12.3K", or empty when every floor is open.
std::string NextGoal();
// What holds the income down and why, for the player: "Held back: the elevator carries ...".
std::string HeldBackBy();

}  // namespace guide
