/*
 * Serves farm records from two sources: the lists and GetFarmInfo go through allFarmInfo, filled
 * from the domain catalogue file, while Create with a key queries the progress file.
 */
#include "store/farm_info.h"

DS_ROW_DEFINE(farm_info, DBFarmInfo, FARM_INFO_COLUMNS, GetDBFarmInfo)

std::shared_ptr<DBFarmInfo> DBFarmInfo::Create(std::int32_t primarykey) { return CreateInit(primarykey); }

// A record loaded here can differ from the cached one with the same farm_id, because the two come
// from different files.
void DBFarmInfo::Init(std::int32_t primarykey) { LoadWhere(DatabaseManager::Document(), "farm_id", primarykey); }

RecordList<DBFarmInfo>& DBFarmInfo::GetAllFarmInfo() {
    return Fill(allFarmInfo, DatabaseManager::Binary(), RecordQuery::All());
}

std::vector<std::shared_ptr<DBFarmInfo>> DBFarmInfo::GetAllFarmInfo(std::int32_t _farmType) {
    return Filter(GetAllFarmInfo(), [&](const auto& r) { return r.farm_type == _farmType; });
}

std::shared_ptr<DBFarmInfo> DBFarmInfo::GetFarmInfo(std::int32_t _farmId) {
    auto found = FindFirst(GetAllFarmInfo(), [&](const auto& r) { return r.farm_id == _farmId; });
    return found ? found : Create();
}
