/*
 * Checks and carries out a player's floor actions. Conditions are tested first, so a refusal or a
 * shortage returns before anything is paid; the payment, the new levels and the guide's step then
 * go into one Stored call, whose Outcome is the answer. Both ways of unlocking end in Unlock, at a
 * price TermsAfter works out from the videos counted in engine::Prefs.
 */
#include "model/actions/floor_actions.h"

#include <functional>

#include "core/app_delegate.h"
#include "core/change_signal.h"
#include "core/clicker_calculation.h"
#include "core/enums.h"
#include "core/tuning.h"
#include "engine/prefs.h"
#include "model/actions/store_change_outcome.h"
#include "model/idle_item_data.h"
#include "model/idle_resources.h"
#include "model/product_data.h"
#include "model/resources_data.h"
#include "store/idle_item.h"
#include "store/idle_my_item.h"
#include "store/product_info.h"

namespace actions {

namespace {

using CC = ClickerCalculation;
constexpr int kCashIndex = static_cast<int>(ResourceIndex::cashIndex);
constexpr int kBucksIndex = static_cast<int>(ResourceIndex::bucksIndex);
// item_my_level holds both state and level: a floor below kUnlocked is still closed, one at or
// above it is open and can be levelled.
constexpr int kUnlocked = static_cast<int>(ContentState::unlocked);
constexpr int kReadyToUnlock = static_cast<int>(ContentState::readytounlocked);

// Reading, counting and forgetting videos share this key, such as habitat3 for floor 3; another
// spelling would lose the counts already saved.
std::string HabitatKey(int habitatNo) { return "habitat" + std::to_string(habitatNo); }

bool IsFirstFloor(const IdleItemData& floor) { return floor.itemInfo->item_order == 1; }

// Runs inside a Stored change. The row is kept before the level is set, while it still holds the
// old one.
void StoreLevel(Transaction& change, IdleItemData& floor, int level) {
    change.Keep(*floor.myItem);
    floor.myItem->item_my_level = level;
    floor.myItem->UpdateDatabase();
}

void StoreTutorialStep(Transaction& change, TutorialStep step) {
    AppDelegate& hub = AppDelegate::sharedManager();
    change.Keep(hub.tutorialIndex);
    hub.SetTutorialStep(step);
    ChangeSignal::Publish(Change::tutorialStep);
}

// `alongside` is stored with the unlock.
Outcome Unlock(IdleItemData& floor, IdleItemData* next, const BigNumber& price, int gems,
               const std::function<void()>& alongside = {}) {
    // The guide's first step is this unlock.
    const bool guided =
        AppDelegate::sharedManager().AtTutorialStep(TutorialStep::UnlockFirstFloor) && IsFirstFloor(floor);
    // The payment, gems, levels, guide step and alongside belong in this one body; moved out, one
    // could be stored without the others.
    return Stored("The floor unlock", [&](Transaction& unlock) {
        IdleResources::getInstance().subResource(kCashIndex, price);
        ResourcesData::sharedManager().AddResource(kBucksIndex, gems, true);
        StoreLevel(unlock, floor, kUnlocked);
        if (next) StoreLevel(unlock, *next, kReadyToUnlock);
        if (guided) StoreTutorialStep(unlock, TutorialStep::BuyFirstCreature);
        if (alongside) alongside();
        ChangeSignal::Publish(Change::floor);
    });
}

// Success here only means that the unlock may go on.
Outcome RefusedUnlessReady(const IdleItemData& floor) {
    if (floor.myItem->item_my_level == kReadyToUnlock) return Outcome::Success();
    return Outcome::Refused(floor.myItem->item_my_level > kReadyToUnlock ? "the floor is unlocked already"
                                                                         : "the floor is not ready to unlock");
}

UnlockTerms TermsAfter(const IdleItemData& floor, int habitatNo, int videos) {
    const auto& info = *floor.itemInfo;
    UnlockTerms terms;
    terms.startingPrice = CC::getNewVector(info.starting_price.value_or("0"), info.starting_price_exp.value_or("0"));
    // The floor's number is the divisor, so it must not be 0. Where videos count, a starting price
    // of 900 on floor 3 gives 300 a video: one video leaves 600, three leave nothing.
    terms.perVideo = CC::division(terms.startingPrice, static_cast<std::int64_t>(habitatNo));
    terms.videos = videos;
    terms.videosNeeded = habitatNo;
    // Below this floor number the price stays the full starting price, whatever the count of
    // videos.
    terms.takesVideos = habitatNo >= Tuning::Current().floorUnlock.videosFromFloor;
    terms.price = terms.startingPrice;
    if (terms.takesVideos)
        terms.price = CC::subtraction(
            terms.startingPrice, CC::multiplication(terms.perVideo, CC::getNewVector(std::to_string(terms.videos))));
    return terms;
}

}  // namespace

UnlockTerms UnlockTermsOf(const IdleItemData& floor, int habitatNo) {
    return TermsAfter(floor, habitatNo, engine::Prefs::GetInt(HabitatKey(habitatNo), 0));
}

void ForgetUnlockVideos(int habitatNo) {
    if (engine::Prefs::HasKey(HabitatKey(habitatNo))) engine::Prefs::DeleteKey(HabitatKey(habitatNo));
}

Outcome UnlockFloor(IdleItemData& floor, IdleItemData* next, int habitatNo, int gems) {
    if (Outcome ready = RefusedUnlessReady(floor); !ready.Done()) return ready;
    const BigNumber price = UnlockTermsOf(floor, habitatNo).price;
    if (!IdleResources::getInstance().checkResourceAvailable(kCashIndex, price, false)) return Outcome::ShortOfCash();
    return Unlock(floor, next, price, gems);
}

Outcome WatchUnlockVideo(IdleItemData& floor, IdleItemData* next, int habitatNo, int gems) {
    if (Outcome ready = RefusedUnlessReady(floor); !ready.Done()) return ready;
    // The terms are worked out again with one more video, so the price includes this one. On floor
    // 4 with two watched, videos becomes 3 and is just saved; the next makes 4 and goes on to
    // Unlock.
    const UnlockTerms terms = TermsAfter(floor, habitatNo, UnlockTermsOf(floor, habitatNo).videos + 1);
    // Runs in one of two places: at once while more videos are needed, or inside Unlock's change
    // for the last one.
    const auto count = [&] { engine::Prefs::SetInt(HabitatKey(habitatNo), terms.videos); };
    if (terms.videos < terms.videosNeeded) {
        count();
        return Outcome::Success();
    }
    // The last video counts only with the unlock it pays for.
    return Unlock(floor, next, terms.price, gems, count);
}

Outcome LevelUpFloor(IdleItemData& floor, IdleItemData* next) {
    if (floor.myItem->item_my_level < kUnlocked) return Outcome::Refused("the floor is locked");
    if (floor.myItem->item_my_level >= Tuning::Current().highestLevel)
        return Outcome::Refused("the floor is at its highest level");
    const BigNumber price = floor.GetLevelUpPrice(1);
    if (!IdleResources::getInstance().checkResourceAvailable(kCashIndex, price, false)) return Outcome::ShortOfCash();
    // Fixed before the change, so the guide's test and the stored row use the same number. With a
    // firstFloorLevel of 10, only the step from 9 to 10 moves the guide on.
    const int level = floor.myItem->item_my_level + 1;
    // The guide moves on when the first floor reaches the level where it works alone, and
    // the second floor opens.
    const bool guided = AppDelegate::sharedManager().AtTutorialStep(TutorialStep::LevelUpFirstFloor) &&
                        IsFirstFloor(floor) && level == Tuning::Current().automation.firstFloorLevel;
    return Stored("The level-up", [&](Transaction& levelUp) {
        IdleResources::getInstance().subResource(kCashIndex, price);
        StoreLevel(levelUp, floor, level);
        if (guided) {
            StoreTutorialStep(levelUp, TutorialStep::UnlockSecondFloor);
            if (next) StoreLevel(levelUp, *next, kReadyToUnlock);
        }
        ChangeSignal::Publish(Change::floor);
    });
}

Outcome BuyCreature(const DBProductInfo& creature, int place) {
    AppDelegate& hub = AppDelegate::sharedManager();
    // Valid places run from 0 to the list's size less one; the sign is tested before the cast to
    // an unsigned type.
    if (place < 0 || static_cast<std::size_t>(place) >= hub.allIdleItemData.size())
        return Outcome::Refused("no floor takes the creature");
    const std::string price = creature.buy_price.value_or("");
    ResourcesData& wallet = ResourcesData::sharedManager();
    if (!wallet.CheckResourceAvailable(price, false)) return Outcome::ShortOfGems();
    // CreateProductInDatabase below is passed no floor, so the place is set as the selected
    // station first.
    hub.selectedIdleItemDataIndex = place;
    return Stored("The creature", [&](Transaction& purchase) {
        // The guide's creature steps are these purchases.
        if (hub.AtTutorialStep(TutorialStep::BuySecondCreature) || hub.AtTutorialStep(TutorialStep::BuyFirstCreature)) {
            purchase.Keep(hub.tutorialIndex);
            hub.UpdateTutorialIndex();
            ChangeSignal::Publish(Change::tutorialStep);
        }
        ProductData::CreateProductInDatabase(creature.productid, false, 1, "");
        wallet.AddResourceToBuy(price);
        ChangeSignal::Publish(Change::floor);
    });
}

}  // namespace actions
