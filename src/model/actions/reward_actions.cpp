/*
 * Pays out rewards and offers in cash or gems. Each payment runs inside a Stored call together
 * with whatever must change with it: a cooldown stamp, a spent key or the record of the last
 * offline return. Offers that cost something test the balance first and return before the change
 * begins.
 */
#include "model/actions/reward_actions.h"

#include <algorithm>
#include <string>

#include "core/app_delegate.h"
#include "core/change_signal.h"
#include "core/clicker_calculation.h"
#include "core/enums.h"
#include "core/time_stamper.h"
#include "engine/prefs.h"
#include "model/actions/store_change_outcome.h"
#include "model/boost_clock.h"
#include "model/chest_keys.h"
#include "model/idle_resources.h"
#include "model/resources_data.h"
#include "model/reward_cooldown.h"

namespace actions {

namespace {

constexpr int kCashIndex = static_cast<int>(ResourceIndex::cashIndex);
constexpr int kBucksIndex = static_cast<int>(ResourceIndex::bucksIndex);
// CollectOfflineEarnings writes these two keys and LastOfflineReturn reads them, so they have to
// change together.
const std::string kLastReturnSeconds = "offlineLastReturnSeconds";
const std::string kLastReturnPaid = "offlineLastReturnPaid";

Outcome PayCash(const std::string& what, const BigNumber& cash) {
    return Stored(what, [&](Transaction&) { IdleResources::getInstance().addResource(kCashIndex, cash); });
}

}  // namespace

Outcome CollectOfflineEarnings(const BigNumber& cash, int seconds) {
    return Stored("The offline earnings", [&](Transaction&) {
        IdleResources::getInstance().addResource(kCashIndex, cash);
        AppDelegate::SetSpentTime();
        engine::Prefs::SetInt(kLastReturnSeconds, seconds);
        // The amount is saved as text, which LastOfflineReturn turns back into a number with an
        // exponent of "0".
        engine::Prefs::SetString(kLastReturnPaid, ClickerCalculation::getStringValueForData(cash));
    });
}

LastReturn LastOfflineReturn() {
    LastReturn last;
    // A missing or negative value becomes 0, and paid then stays at zero without its text being
    // read.
    last.seconds = std::max(0, engine::Prefs::GetInt(kLastReturnSeconds, 0));
    if (last.seconds > 0)
        last.paid = ClickerCalculation::getNewVector(engine::Prefs::GetString(kLastReturnPaid, "0"), "0");
    return last;
}

// Pays the cash exactly as given, without doubling it here, and leaves the last return's record as
// it was.
Outcome DoubleOfflineEarnings(const BigNumber& cash) { return PayCash("The doubled offline earnings", cash); }
Outcome PayJackpot(const BigNumber& cash) { return PayCash("The jackpot", cash); }
Outcome CollectHundredfold(const BigNumber& cash) {
    TimeStamper cooldown(reward_cooldown::HundredfoldKey);
    return Stored("The hundredfold reward", [&](Transaction& reward) {
        IdleResources::getInstance().addResource(kCashIndex, cash);
        // The stamper is kept before stampTime changes it, so the old stamp is the one held.
        reward.Keep(cooldown);
        cooldown.stampTime();
    });
}

Outcome BuyInstantCash(int gems, const BigNumber& cash, TimeStamper* cooldown) {
    // An offer of 50 gems is refused at 49 and goes ahead at 50. A free offer skips the gem wallet
    // below.
    if (ResourcesData::sharedManager().AmountOfResources(kBucksIndex) < gems) return Outcome::ShortOfGems();
    return Stored("The instant cash", [&](Transaction& offer) {
        if (gems != 0) ResourcesData::sharedManager().AddResource(kBucksIndex, -gems, true);
        IdleResources::getInstance().addResource(kCashIndex, cash);
        if (cooldown) {
            offer.Keep(*cooldown);
            cooldown->stampTime();
        }
    });
}

Outcome GiveFreeGems(int gems) {
    return Stored("The free gems",
                  [&](Transaction&) { ResourcesData::sharedManager().AddResource(kBucksIndex, gems, true); });
}

Outcome OpenChest(int gems) {
    if (chest_keys::Held() < 1) return Outcome::Refused("no key to open a chest");
    // The key and the gems change together: with one key held, the count goes to 0 as the gems are
    // added.
    return Stored("The chest", [&](Transaction&) {
        chest_keys::Set(chest_keys::Held() - 1);
        ResourcesData::sharedManager().AddResource(kBucksIndex, gems, true);
    });
}

Outcome StartBoost() {
    // The change can be stored without a boost being booked, so the two results are tested
    // separately, storage first. The signal goes out only when both succeeded.
    bool booked = false;
    Outcome stored = Stored("The boost", [&](Transaction&) { booked = BoostClock::CheckAndSetBoostTime(); });
    if (!stored.Done()) return stored;
    if (!booked) return Outcome::Refused("the boost is booked as far ahead as it goes");
    ChangeSignal::Publish(Change::boost);
    return stored;
}

}  // namespace actions
