/*
 * Keeps the player's maps in the progress file, loaded by their own key or by map_id.
 */
#include "store/my_map.h"

DS_ROW_DEFINE(my_map, DBMyMap, MY_MAP_COLUMNS, GetDBMyMap)

std::shared_ptr<DBMyMap> DBMyMap::Create(std::int32_t pk, bool isMyMapId) {
    return CreateWhere(DatabaseManager::Document(), isMyMapId ? "my_mapid" : "map_id", pk);
}

std::int32_t DBMyMap::InsertIntoDatabase() const { return InsertRow(); }
void DBMyMap::UpdateDatabase() const { UpdateRow(); }
void DBMyMap::DeleteDatabase(std::int32_t primarykey) { DeleteRow(primarykey); }
void DBMyMap::DeleteAllDatabase() { DeleteAllRows(); }

std::shared_ptr<DBMyMap> DBMyMap::GetNextUnlockMyMap() {
    const auto locked = Select(DatabaseManager::Document(), RecordQuery::Where("is_unlock", 0));
    // Of several locked maps the last one Select returns is chosen; an empty pointer tells the
    // caller that no row has is_unlock 0.
    return locked.empty() ? nullptr : locked.back();
}

void DBMyMap::SetDefaultValue() { SetDefaults(); }
