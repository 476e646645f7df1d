/*
 * Looks up a screen record by its screenid through the document connection, and passes inserts,
 * updates and deletes on to the shared row functions.
 */
#include "store/screens.h"

DS_ROW_DEFINE(screens, DBScreenInfo, SCREENS_COLUMNS, GetDBScreenInfo)

std::shared_ptr<DBScreenInfo> DBScreenInfo::Create(std::int32_t primarykey) { return CreateInit(primarykey); }

void DBScreenInfo::Init(std::int32_t primarykey) { LoadWhere(DatabaseManager::Document(), "screenid", primarykey); }

std::int32_t DBScreenInfo::InsertIntoDatabase() const { return InsertRow(); }
void DBScreenInfo::UpdateDatabase() const { UpdateRow(); }
void DBScreenInfo::DeleteDatabase(std::int32_t primarykey) { DeleteRow(primarykey); }
void DBScreenInfo::DeleteAllDatabase() { DeleteAllRows(); }
