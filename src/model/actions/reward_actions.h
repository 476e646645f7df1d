#pragma once
// The rewards and offers: each pays into a wallet as one stored change.
#include "core/big_number.h"
#include "model/actions/outcome.h"

class TimeStamper;

namespace actions {

// The earnings of `seconds` away, stored with the new offline stamp, so the same time
// is never paid twice, and kept as the last return's summary.
Outcome CollectOfflineEarnings(const BigNumber& cash, int seconds);
struct LastReturn {
    int seconds = 0;  // 0: never paid
    BigNumber paid = ZeroAmount();
};
LastReturn LastOfflineReturn();
// The same earnings once more, for a watched video.
Outcome DoubleOfflineEarnings(const BigNumber& cash);
Outcome PayJackpot(const BigNumber& cash);
// With the stamp its cooldown starts from.
Outcome CollectHundredfold(const BigNumber& cash);
// An instant-cash offer: pays `gems` (0 for a free or video offer) for `cash`, and with a
// cooldown stamps it.
Outcome BuyInstantCash(int gems, const BigNumber& cash, TimeStamper* cooldown);
Outcome GiveFreeGems(int gems);
// Opens a chest with one key for `gems`; refused without a key.
Outcome OpenChest(int gems);
// BoostHour more of the boosted income; refused when that would book past MaxBoostHour ahead.
Outcome StartBoost();

}  // namespace actions
