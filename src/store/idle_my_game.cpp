/*
 * Loads the player's idle games by key from the progress file and hands inserts, updates and
 * deletions on to Record; unlike the catalogue classes, it keeps no cached list.
 */
#include "store/idle_my_game.h"

DS_ROW_DEFINE(idle_my_game, DBIdleMyGame, IDLE_MY_GAME_COLUMNS, GetIdleMyGame)

std::shared_ptr<DBIdleMyGame> DBIdleMyGame::Create(std::int32_t primarykey) { return CreateInit(primarykey); }

void DBIdleMyGame::Init(std::int32_t primarykey) {
    LoadWhere(DatabaseManager::Document(), "idle_my_game_id", primarykey);
}

void DBIdleMyGame::InsertIntoDatabase() const { InsertRow(); }
void DBIdleMyGame::UpdataDatabase() const { UpdateRow(); }
void DBIdleMyGame::DeleteDatabase(std::int32_t primarykey) { DeleteRow(primarykey); }
void DBIdleMyGame::DeleteAllDatabase() { DeleteAllRows(); }
