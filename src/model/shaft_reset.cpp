/*
 * Trades a finished shaft for a lasting multiplier. Offered looks at the last enabled floor,
 * MultiplierAfter turns the cash earned so far into the new multiplier, and Take restarts the
 * items and rewrites the game row inside one stored change. The row's text fields c1 and c2 are
 * the shared state: Take writes them, Taken and Multiplier parse them back, and Multiplied applies
 * the result to an amount. Without a game row the readers act as if no reset had happened, and
 * Take refuses.
 */
#include "model/shaft_reset.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/app_delegate.h"
#include "core/change_signal.h"
#include "core/clicker_calculation.h"
#include "core/enums.h"
#include "core/play_statistics.h"
#include "core/tuning.h"
#include "engine/application.h"
#include "model/actions/floor_actions.h"
#include "model/actions/store_change_outcome.h"
#include "model/approx_amount.h"
#include "model/box_cash.h"
#include "model/idle_game_data.h"
#include "model/idle_item_data.h"
#include "model/idle_resources.h"
#include "store/connection.h"
#include "store/database_manager.h"
#include "store/idle_item.h"
#include "store/idle_my_game.h"
#include "store/idle_my_item.h"
#include "store/idle_resources.h"

namespace shaft_reset {

namespace {

using CC = ClickerCalculation;
constexpr int kCashIndex = static_cast<int>(ResourceIndex::cashIndex);
// The multiplier is kept to thousandths, so a delivery is multiplied exactly in whole coins.
constexpr int kParts = 1000;

DBIdleMyGame* Game() {
    auto& games = AppDelegate::sharedManager().allIdleGameData;
    return games.empty() ? nullptr : games.front()->myGame.get();
}

// Text that is missing, has no leading number or is not finite counts as 0; trailing characters
// are ignored, so "12x" reads as 12.
double Number(const DbText& text) {
    if (!text) return 0;
    char* end = nullptr;
    const double value = std::strtod(text->c_str(), &end);
    return end != text->c_str() && std::isfinite(value) ? value : 0;
}

bool IsFloor(const IdleItemData& item) {
    return item.itemInfo->item_type == static_cast<int>(type::typeCell) && item.itemInfo->item_disable == 0;
}

// The cash a new game starts with: the packaged progress file's.
BigNumber StartingCash() {
    const std::string name = DatabaseManager::ProgressFileName;
    // No packaged file, or no cash row in it, means a start from zero; the reset still goes ahead.
    const auto image = engine::files::ReadPackaged(name);
    if (!image) return ZeroAmount();
    Connection start("packaged file " + name, *image);
    for (const auto& row : DBIdleResources::Select(start))
        if (row->resid == kCashIndex) return CC::getNewVector(row->amount.value_or("0"), row->amount_exp.value_or("0"));
    return ZeroAmount();
}

std::string Thousandths(double value) {
    char text[320];  // room for every double's whole digits: a long run of resets grows it fast
    std::snprintf(text, sizeof text, "%.3f", std::floor(value * kParts) / kParts);
    return text;
}

}  // namespace

int Taken() {
    const DBIdleMyGame* game = Game();
    return game ? std::max(0, static_cast<int>(Number(game->c1))) : 0;
}

double Multiplier() {
    const DBIdleMyGame* game = Game();
    return game ? std::max(1.0, Number(game->c2)) : 1.0;
}

BigNumber Multiplied(const BigNumber& amount) {
    const double multiplier = Multiplier();
    // Past what whole thousandths hold in 64 bits, fifteen digits are all a product keeps anyway.
    if (multiplier * kParts > 1e15) return approx_amount::FromDouble(approx_amount::ToDouble(amount) * multiplier);
    // Rounded, because a binary product can land just under a whole number. With multiplier 2.414
    // parts is 2414, and 500 coins become 500 × 2414 / 1000 = 1207.
    const auto parts = static_cast<long long>(std::llround(multiplier * kParts));
    if (parts == kParts) return amount;
    return CC::division(CC::multiplication(amount, CC::getNewVector(std::to_string(parts))),
                        static_cast<std::int64_t>(kParts));
}

bool Offered() {
    // The highest item_order decides, so the list's own order does not matter; disabled floors are
    // skipped, and no floor at all means no offer.
    const IdleItemData* last = nullptr;
    for (const auto& item : AppDelegate::sharedManager().allIdleItemData)
        if (IsFloor(*item) && (!last || item->itemInfo->item_order > last->itemInfo->item_order)) last = item.get();
    return last && last->myItem->item_my_level >= static_cast<int>(ContentState::unlocked);
}

double MultiplierAfter() {
    const double earned = approx_amount::ToDouble(PlayStatistics::Current().cashEarned);
    const double perStep = approx_amount::ToDouble(Tuning::Current().resetCashPerStep);
    // Cash earned of twice perStep gives 1 + 1.41421, cut down to 2.414 below. A perStep of zero
    // or less cannot be divided by, so growth stays at 1.
    const double grown = perStep > 0 ? 1 + std::sqrt(earned / perStep) : 1;
    return std::max(Multiplier(), std::floor(grown * kParts) / kParts);
}

Outcome Take() {
    if (!Offered()) return Outcome::Refused("the last floor is not unlocked yet");
    DBIdleMyGame* game = Game();
    if (!game) return Outcome::Refused("the shaft has no game row");
    // Worked out before the change begins, because Taken and MultiplierAfter read the c1 and c2
    // that the change overwrites.
    const BigNumber startingCash = StartingCash();
    const std::string resets = std::to_string(Taken() + 1);
    const std::string multiplier = Thousandths(MultiplierAfter());
    std::vector<IdleItemData*> floors, stations;
    for (const auto& item : AppDelegate::sharedManager().allIdleItemData) {
        const int type = item->itemInfo->item_type;
        if (IsFloor(*item)) floors.push_back(item.get());
        if (type == static_cast<int>(type::typeStorage) || type == static_cast<int>(type::typeWarehouse))
            stations.push_back(item.get());
    }
    // The loop below depends on this order: index 0 becomes the floor ready to unlock, and n + 1
    // is the number passed to ForgetUnlockVideos.
    std::sort(floors.begin(), floors.end(), [](const IdleItemData* a, const IdleItemData* b) {
        return a->itemInfo->item_order < b->itemInfo->item_order;
    });
    return actions::Stored("The reset", [&](Transaction& reset) {
        const auto restart = [&](IdleItemData& item, int level) {
            // Keep comes before the first field changes, so that it sees the old state; the game
            // row below follows the same order.
            reset.Keep(*item.myItem);
            item.myItem->item_my_level = level;
            item.myItem->time_stamp = 0;
            box_cash::Write(*item.myItem, ZeroAmount());
            item.myItem->UpdateDatabase();
        };
        // A new game's shaft: the first floor ready to unlock, the others locked. Each creature
        // stays on its floor (the shop sells each one once) and works again once it is unlocked.
        for (std::size_t n = 0; n < floors.size(); ++n) {
            restart(*floors[n], static_cast<int>(n == 0 ? ContentState::readytounlocked : ContentState::locked));
            actions::ForgetUnlockVideos(static_cast<int>(n) + 1);
        }
        // Stations are not locked again: they restart at level 1, with time stamp and box cleared
        // as for a floor.
        for (IdleItemData* station : stations) restart(*station, 1);
        IdleResources::getInstance().setResource(kCashIndex, startingCash);
        reset.Keep(*game);
        game->c1 = resets;
        game->c2 = multiplier;
        game->UpdataDatabase();
        ChangeSignal::Publish(Change::floor);
    });
}

}  // namespace shaft_reset
