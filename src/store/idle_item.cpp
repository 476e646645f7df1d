/*
 * Loads stations from the progress file, either as shared entries of allIdleItem through
 * GetIdleItem or as separate records through Create with a key.
 */
#include "store/idle_item.h"

DS_ROW_DEFINE(idle_item, DBIdleItem, IDLE_ITEM_COLUMNS, GetIdleItem)

std::shared_ptr<DBIdleItem> DBIdleItem::Create(std::int32_t primarykey) { return CreateInit(primarykey); }

void DBIdleItem::Init(std::int32_t primarykey) { LoadWhere(DatabaseManager::Document(), "idle_item_id", primarykey); }

void DBIdleItem::setDefaultValue() { SetDefaults(); }

void DBIdleItem::InsertIntoDatabase() const { InsertRow(); }
void DBIdleItem::UpdataDatabase() const { UpdateRow(); }
void DBIdleItem::DeleteDatabase(std::int32_t primarykey) { DeleteRow(primarykey); }
void DBIdleItem::DeleteAllDatabase() { DeleteAllRows(); }

RecordList<DBIdleItem>& DBIdleItem::GetAllIdleItem() {
    return Fill(allIdleItem, DatabaseManager::Document(), RecordQuery::OrderedBy("idle_item_id"));
}

std::shared_ptr<DBIdleItem> DBIdleItem::GetIdleItem(std::int32_t _idle_item_id) {
    // Unlike DBIdleGameInfo::GetIdleGameInfo, a hit is returned without a second read, so a change
    // to it is seen by later lookups too; use Create with the key for a private copy.
    const auto cached = FindFirst(GetAllIdleItem(), [&](const auto& r) { return r.idle_item_id == _idle_item_id; });
    return cached ? cached : Create();
}
