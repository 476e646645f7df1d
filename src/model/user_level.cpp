// The player's level-up pays foods into the gem wallet, so it lives with the wallets.
#include "core/enums.h"
#include "model/resources_data.h"
#include "store/levels.h"
#include "store/users.h"

void DBUserInfo::UpdateLevel(std::int32_t resultLevel, bool isScoreBarUpdate) {
    // Descending order with a limit of 1 fetches just the row with the highest levelid, so the
    // loop below runs at most once and an empty table leaves both bonuses at 0.
    RecordQuery highest = RecordQuery::OrderedBy("levelid");
    highest.descending = true;
    highest.limit = 1;
    std::int32_t bonusCoins = 0;
    std::int32_t bonusBucks = 0;
    for (const levels& top : RecordTable<levels>::Select(DatabaseManager::Document(), highest)) {
        if (experience >= top.experience) {
            bonusCoins = top.bonous_Coins;
            bonusBucks = top.bonous_bucks;
        }
    }
    // The foods go through the wallet's own stored change, before the user row is written below.
    if (resultLevel == 3)
        ResourcesData::sharedManager().AddResource(static_cast<int>(ResourceIndex::foodsIndex), 110, isScoreBarUpdate);
    level = resultLevel;
    coins += bonusCoins;
    bucks += bonusBucks;
    UpdateDatabase(isScoreBarUpdate);
}
