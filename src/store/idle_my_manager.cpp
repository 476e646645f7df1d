/*
 * Connects the idle_my_manager row to its wrapper and passes loading, inserting, updating and
 * deleting on to the shared Record helpers. Loads match my_manager_id in the progress file.
 */
#include "store/idle_my_manager.h"

DS_ROW_DEFINE(idle_my_manager, DBIdleMyManager, IDLE_MY_MANAGER_COLUMNS, GetIdleMyManager)

std::shared_ptr<DBIdleMyManager> DBIdleMyManager::Create(std::int32_t primarykey) { return CreateInit(primarykey); }

void DBIdleMyManager::Init(std::int32_t primarykey) {
    LoadWhere(DatabaseManager::Document(), "my_manager_id", primarykey);
}

void DBIdleMyManager::InsertIntoDatabase() const { InsertRow(); }
void DBIdleMyManager::UpdateDatabase() const { UpdateRow(); }
void DBIdleMyManager::DeleteDatabase(std::int32_t primarykey) { DeleteRow(primarykey); }
void DBIdleMyManager::DeleteAllDatabase() { DeleteAllRows(); }
