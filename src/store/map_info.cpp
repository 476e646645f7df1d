/*
 * Reads maps from two places: lists come from the domain catalogue, single rows from the progress
 * file. The battle type filter compares against category.
 */
#include "store/map_info.h"

DS_ROW_DEFINE(map_info, DBMapInfo, MAP_INFO_COLUMNS, GetDBMapInfo)

std::shared_ptr<DBMapInfo> DBMapInfo::Create(std::int32_t primarykey) { return CreateInit(primarykey); }

void DBMapInfo::Init(std::int32_t primarykey) { LoadWhere(DatabaseManager::Document(), "map_id", primarykey); }

RecordList<DBMapInfo>& DBMapInfo::GetAllMapInfo() {
    return Fill(allMapInfo, DatabaseManager::Binary(), RecordQuery::OrderedBy("map_id"));
}

std::vector<std::shared_ptr<DBMapInfo>> DBMapInfo::GetAllMapInfo(std::int32_t _battleType) {
    return Filter(GetAllMapInfo(), [&](const auto& r) { return r.category == _battleType; });
}

std::shared_ptr<DBMapInfo> DBMapInfo::GetMapInfo(std::int32_t _map_id) {
    auto found = FindFirst(GetAllMapInfo(), [&](const auto& r) { return r.map_id == _map_id; });
    // A map missing from the list is looked up in the progress file, not in the catalogue that
    // filled the list.
    return found ? found : Create(_map_id);
}
