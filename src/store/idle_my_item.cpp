/*
 * Loads the player's stations by key from the progress file and keeps no cached list.
 */
#include "store/idle_my_item.h"

DS_ROW_DEFINE(idle_my_item, DBIdleMyItem, IDLE_MY_ITEM_COLUMNS, GetIdleMyItem)

std::shared_ptr<DBIdleMyItem> DBIdleMyItem::Create(std::int32_t primarykey) { return CreateInit(primarykey); }

void DBIdleMyItem::Init(std::int32_t primarykey) {
    LoadWhere(DatabaseManager::Document(), "idle_my_item_id", primarykey);
}

// Not const, unlike the insert of DBIdleMyGame, because it changes the record's own key field.
void DBIdleMyItem::InsertIntoDatabase() { idle_my_item_id = InsertRow(); }
void DBIdleMyItem::UpdateDatabase() const { UpdateRow(); }
void DBIdleMyItem::DeleteDatabase(std::int32_t primarykey) { DeleteRow(primarykey); }
void DBIdleMyItem::DeleteAllDatabase() { DeleteAllRows(); }
