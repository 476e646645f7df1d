/*
 * Reads level-up rows from the progress file, singly by key or, for a whole station, by filtering
 * one cached list of the table.
 */
#include "store/idle_item_level_up.h"

DS_ROW_DEFINE(idle_item_level_up, DBIdleItemLevelUp, IDLE_ITEM_LEVEL_UP_COLUMNS, GetIdleItemLevelUp)

std::shared_ptr<DBIdleItemLevelUp> DBIdleItemLevelUp::Create(std::int32_t primarykey) { return CreateInit(primarykey); }

void DBIdleItemLevelUp::Init(std::int32_t primarykey) {
    LoadWhere(DatabaseManager::Document(), "level_up_id", primarykey);
}

void DBIdleItemLevelUp::InsertIntoDatabase() const { InsertRow(); }
void DBIdleItemLevelUp::UpdateDatabase() const { UpdateRow(); }
void DBIdleItemLevelUp::DeleteDatabase(std::int32_t primarykey) { DeleteRow(primarykey); }
void DBIdleItemLevelUp::DeleteAllDatabase() { DeleteAllRows(); }

RecordList<DBIdleItemLevelUp>& DBIdleItemLevelUp::GetAllIdleItemLevelUp() {
    return Fill(allIdleItemLevelUp, DatabaseManager::Document(), RecordQuery::OrderedBy("level_up_id"));
}

std::vector<std::shared_ptr<DBIdleItemLevelUp>> DBIdleItemLevelUp::GetAllItemLevelUp(std::int32_t _idle_item_id) {
    // The cache order is that of level_up_id, not of idle_item_level. A station with keys 3, 7 and
    // 9 gets them in that order, its base row being 3; a station without rows gets an empty list.
    return Filter(GetAllIdleItemLevelUp(), [&](const auto& r) { return r.idle_item_id == _idle_item_id; });
}
