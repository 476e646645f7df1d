#pragma once
// What a player does with a floor: unlock it for cash or for videos, level it up, put a
// creature on it.
#include <string>

#include "core/big_number.h"
#include "model/actions/outcome.h"

class IdleItemData;
class DBProductInfo;

namespace actions {

// What unlocking the floor numbered `habitatNo` (from 1) costs now. From the third floor
// on, each watched video takes a share of the starting price off, and as many videos as
// the floor's number unlock it.
struct UnlockTerms {
    BigNumber startingPrice = ZeroAmount();
    BigNumber perVideo = ZeroAmount();  // the starting price over the floor's number
    BigNumber price = ZeroAmount();     // the starting price less the videos watched
    int videos = 0;                     // watched so far
    int videosNeeded = 0;
    bool takesVideos = false;
};
UnlockTerms UnlockTermsOf(const IdleItemData& floor, int habitatNo);
// The videos watched toward the floor's unlock count from none again (a reset of the shaft).
void ForgetUnlockVideos(int habitatNo);

// Pays the unlock's price and gives `gems`; the floor opens at level 1 and `next` (none
// after the last floor) becomes ready to unlock. Refused unless the floor is ready.
Outcome UnlockFloor(IdleItemData& floor, IdleItemData* next, int habitatNo, int gems);
// Counts one watched video toward the unlock. The last one unlocks the floor as
// UnlockFloor does, taking what is left of the price only when the cash covers it.
Outcome WatchUnlockVideo(IdleItemData& floor, IdleItemData* next, int habitatNo, int gems);
// Pays the next level's price and raises the floor's level.
Outcome LevelUpFloor(IdleItemData& floor, IdleItemData* next);
// Pays the creature's gem price and puts the creature on the floor at station position
// `place` (its index among the game's stations).
Outcome BuyCreature(const DBProductInfo& creature, int place);

}  // namespace actions
