/*
 * Both lookups below search the shared list that GetAllBattleInfo() fills from the catalogue
 * database, while Init with a key loads a single row from the progress database instead.
 */
#include "store/battle_info.h"

DS_ROW_DEFINE(battle_info, DBBattleInfo, BATTLE_INFO_COLUMNS, GetDBBattleInfo)

std::shared_ptr<DBBattleInfo> DBBattleInfo::Create(std::int32_t primarykey) { return CreateInit(primarykey); }

void DBBattleInfo::Init(std::int32_t primarykey) { LoadWhere(DatabaseManager::Document(), "battle_id", primarykey); }

RecordList<DBBattleInfo>& DBBattleInfo::GetAllBattleInfo() {
    return Fill(allBattleInfo, DatabaseManager::Binary(), RecordQuery::OrderedBy("battle_id"));
}

std::vector<std::shared_ptr<DBBattleInfo>> DBBattleInfo::GetAllBattleInfo(std::int32_t _mapId) {
    return Filter(GetAllBattleInfo(), [&](const auto& r) { return r.map_id == _mapId; });
}

// A miss returns Create() instead of null, so testing the pointer does not reveal an unknown id.
std::shared_ptr<DBBattleInfo> DBBattleInfo::GetBattleFromBattleId(std::int32_t _battle_id) {
    auto found = FindFirst(GetAllBattleInfo(), [&](const auto& r) { return r.battle_id == _battle_id; });
    return found ? found : Create();
}
