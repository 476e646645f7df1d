/*
 * Gives fighter figures by productid, either from the cached list through GetFighterInfo or by a
 * direct query of the catalogue file through Create and Init.
 */
#include "store/fighter_info.h"

#include "core/app_delegate.h"

DS_ROW_DEFINE(fighter_info, DBFighterInfo, FIGHTER_INFO_COLUMNS, GetDBFighterInfo)

std::shared_ptr<DBFighterInfo> DBFighterInfo::Create(std::int32_t _primaryKey) { return CreateInit(_primaryKey); }

void DBFighterInfo::Init(std::int32_t _primaryKey) { LoadWhere(DatabaseManager::Binary(), "productid", _primaryKey); }

RecordList<DBFighterInfo>& DBFighterInfo::GetAllFighterInfo() {
    return Fill(allFighterInfo, DatabaseManager::Binary(), RecordQuery::OrderedBy("productid"));
}

std::shared_ptr<DBFighterInfo> DBFighterInfo::GetFighterInfo(std::int32_t _productId) {
    const auto& all = GetAllFighterInfo();
    if (auto found = FindFirst(all, [&](const auto& r) { return r.productid == _productId; })) return found;
    // The start id is fetched only after the first search misses, and the same list is then
    // searched again, so the fallback needs no further query.
    const std::int32_t start = AppDelegate::sharedManager().startProductId;
    if (auto found = FindFirst(all, [&](const auto& r) { return r.productid == start; })) return found;
    return Create();
}
