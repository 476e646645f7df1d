/*
 * Forwards reads, writes and deletes of the resource rows to the shared Record helpers, with
 * DatabaseManager::Document() as the source of both a single row and the whole list.
 */
#include "store/idle_resources.h"

DS_ROW_DEFINE(idle_resources, DBIdleResources, IDLE_RESOURCES_COLUMNS, GetIdleResources)

std::shared_ptr<DBIdleResources> DBIdleResources::Create(std::int32_t primarykey) { return CreateInit(primarykey); }

void DBIdleResources::Init(std::int32_t primarykey) { LoadWhere(DatabaseManager::Document(), "resid", primarykey); }

void DBIdleResources::InsertIntoDatabase() const { InsertRow(); }

void DBIdleResources::updateDatabase() const { UpdateRow(); }

void DBIdleResources::DeleteDatabase(std::int32_t primarykey) { DeleteRow(primarykey); }
void DBIdleResources::DeleteAllDatabase() { DeleteAllRows(); }

// The list handed to Fill is the class's static one, so callers do not get a list of their own.
RecordList<DBIdleResources>& DBIdleResources::GetAllIdleResources() {
    return Fill(allIdleResources, DatabaseManager::Document(), RecordQuery::All());
}
