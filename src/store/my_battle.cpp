/*
 * Stores the player's battles in the progress file and finds them by their own key or by battleid.
 */
#include "store/my_battle.h"

DS_ROW_DEFINE(my_battle, DBMyBattle, MY_BATTLE_COLUMNS, GetDBMyBattle)

std::shared_ptr<DBMyBattle> DBMyBattle::Create(std::int32_t pk, bool isMyBattleId) {
    return CreateWhere(DatabaseManager::Document(), isMyBattleId ? "my_battleid" : "battleid", pk);
}

void DBMyBattle::InsertIntoDatabase() { my_battleid = InsertRow(); }
void DBMyBattle::UpdateDatabase() const { UpdateRow(); }
void DBMyBattle::DeleteDatabase(std::int32_t primarykey) { DeleteRow(primarykey); }
void DBMyBattle::DeleteAllDatabase() { DeleteAllRows(); }

// Only rows with is_claim equal to 1 count, so an empty table also gives true.
bool DBMyBattle::IsFirstTime() {
    return Select(DatabaseManager::Document(), RecordQuery::Where("is_claim", 1)).empty();
}

void DBMyBattle::SetDefaultValue() { SetDefaults(); }
