/*
 * Stores the player's quests in the progress file, found by their own key or by quest_id, and can
 * log their fields.
 */
#include "store/my_quest.h"

#include "store/record_log.h"

DS_ROW_DEFINE(my_quest, DBMyQuest, MY_QUEST_COLUMNS, GetDBMyQuest)

std::shared_ptr<DBMyQuest> DBMyQuest::Create(std::int32_t pk, bool isMyQuestId) {
    return CreateWhere(DatabaseManager::Document(), isMyQuestId ? "my_quest_id" : "quest_id", pk);
}

// Keeping the new key here lets the same record be updated after the insert.
void DBMyQuest::InsertIntoDatabase() { my_quest_id = InsertRow(); }
void DBMyQuest::UpdateDatabase() const { UpdateRow(); }
void DBMyQuest::DeleteDatabase(std::int32_t primarykey) { DeleteRow(primarykey); }
void DBMyQuest::DeleteAllDatabase() { DeleteAllRows(); }

void DBMyQuest::ShowDBMyQuest() const { LogRecordFields(*this); }

void DBMyQuest::SetDefaultValue() { SetDefaults(); }
