#pragma once
// What the player and the chain do with the top cell's stations: level the storage or the
// warehouse up, and the cart's delivery, where the load becomes cash.
#include "core/big_number.h"
#include "model/actions/outcome.h"

class IdleItemData;

namespace actions {

// Pays the station's next level and raises it; the row is stored with `box`, the amount
// the station holds now.
Outcome LevelUpStation(IdleItemData& station, const BigNumber& box);
// Turns the cart's load into cash (times the resets' multiplier, and twice that while the
// boost runs) and empties the cart. Not stored: `cart` keeps its load, to be delivered on the next pass.
Outcome DeliverCart(IdleItemData& warehouse, BigNumber& cart);

}  // namespace actions
