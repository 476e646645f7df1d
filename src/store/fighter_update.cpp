/*
 * Looks up upgrade figures in one cached list; both Create overloads make sure it is filled before
 * they search it.
 */
#include "store/fighter_update.h"

DS_ROW_DEFINE(fighter_update, DBFighterUpdate, FIGHTER_UPDATE_COLUMNS, GetDBFighterUpdate)

std::shared_ptr<DBFighterUpdate> DBFighterUpdate::Create(std::int32_t _primaryKey) {
    GetAllFighterUpdate();
    // No new record is built on a hit: the caller shares the cached one, and has to check for null
    // on a miss.
    return FindFirst(AllFighterUpdate, [&](const auto& r) { return r.fighter_update_id == _primaryKey; });
}

std::shared_ptr<DBFighterUpdate> DBFighterUpdate::Create(std::int32_t _tier, std::int32_t _rarity) {
    GetAllFighterUpdate();
    return FindFirst(AllFighterUpdate, [&](const auto& r) { return r.tier == _tier && r.rarity == _rarity; });
}

void DBFighterUpdate::GetAllFighterUpdate() {
    Fill(AllFighterUpdate, DatabaseManager::Binary(), RecordQuery::OrderedBy("fighter_update_id"));
}
