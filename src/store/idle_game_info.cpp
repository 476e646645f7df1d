/*
 * Keeps the idle games of the progress file as a sorted cached list, and reads single games from
 * that file by key.
 */
#include "store/idle_game_info.h"

DS_ROW_DEFINE(idle_game_info, DBIdleGameInfo, IDLE_GAME_INFO_COLUMNS, GetIdleGameInfo)

std::shared_ptr<DBIdleGameInfo> DBIdleGameInfo::Create(std::int32_t primarykey) { return CreateInit(primarykey); }

void DBIdleGameInfo::Init(std::int32_t primarykey) {
    LoadWhere(DatabaseManager::Document(), "idle_game_id", primarykey);
}

void DBIdleGameInfo::InsertIntoDatabase() const { InsertRow(); }
void DBIdleGameInfo::UpdateDatabase() const { UpdateRow(); }
void DBIdleGameInfo::DeleteDatabase(std::int32_t primarykey) { DeleteRow(primarykey); }
void DBIdleGameInfo::DeleteAllDatabase() { DeleteAllRows(); }

RecordList<DBIdleGameInfo>& DBIdleGameInfo::GetAllIdleGameInfo() {
    return Fill(allIdleGameInfo, DatabaseManager::Document(), RecordQuery::OrderedBy("idle_game_id"));
}

std::shared_ptr<DBIdleGameInfo> DBIdleGameInfo::GetIdleGameInfo(std::int32_t _gameId) {
    // The cached list only decides whether the id is known. The values come from a second read
    // through Create, so the caller gets a record of its own and can change it without touching
    // the cache.
    const auto cached = FindFirst(GetAllIdleGameInfo(), [&](const auto& r) { return r.idle_game_id == _gameId; });
    return cached ? Create(_gameId) : Create();
}
