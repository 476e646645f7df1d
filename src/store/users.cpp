#include "store/users.h"

#include "core/enums.h"
#include "model/resources_data.h"
#include "store/levels.h"

DS_ROW_DEFINE(users, DBUserInfo, USERS_COLUMNS, GetDBUserInfo)

std::shared_ptr<DBUserInfo> DBUserInfo::Create(std::int32_t primarykey) { return CreateInit(primarykey); }

void DBUserInfo::Init(std::int32_t primarykey) { LoadWhere(DatabaseManager::Document(), "uid", primarykey); }

std::int32_t DBUserInfo::InsertIntoDatabase() const { return InsertRow(); }
void DBUserInfo::UpdateDatabase(bool /*isScorebarUpdate*/) const { UpdateRow(); }
void DBUserInfo::DeleteDatabase(std::int32_t primarykey) { DeleteRow(primarykey); }
void DBUserInfo::DeleteAllDatabase() { DeleteAllRows(); }

void DBUserInfo::UpdateLevel(std::int32_t resultLevel, bool isScoreBarUpdate) {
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
    if (resultLevel == 3)
        ResourcesData::sharedManager().AddResource(static_cast<int>(ResourceIndex::foodsIndex), 110, isScoreBarUpdate);
    level = resultLevel;
    coins += bonusCoins;
    bucks += bonusBucks;
    UpdateDatabase(isScoreBarUpdate);
}
