/*
 * Loads, inserts, updates and deletes player rows by passing each call to the shared record
 * helpers; loading by key matches the uid column of the progress file.
 */
#include "store/users.h"

DS_ROW_DEFINE(users, DBUserInfo, USERS_COLUMNS, GetDBUserInfo)

std::shared_ptr<DBUserInfo> DBUserInfo::Create(std::int32_t primarykey) { return CreateInit(primarykey); }

void DBUserInfo::Init(std::int32_t primarykey) { LoadWhere(DatabaseManager::Document(), "uid", primarykey); }

std::int32_t DBUserInfo::InsertIntoDatabase() const { return InsertRow(); }
void DBUserInfo::UpdateDatabase(bool /*isScorebarUpdate*/) const { UpdateRow(); }
void DBUserInfo::DeleteDatabase(std::int32_t primarykey) { DeleteRow(primarykey); }
void DBUserInfo::DeleteAllDatabase() { DeleteAllRows(); }
