/*
 * Serves quest records from two sources. Init loads a single row by quest_id from the progress
 * file, while GetQuestInfo searches the shared list that GetAllQuestInfo fills from the domain
 * catalogue.
 */
#include "store/quest_info.h"

#include "store/record_log.h"

DS_ROW_DEFINE(quest_info, DBQuestInfo, QUEST_INFO_COLUMNS, GetDBQuestInfo)

std::shared_ptr<DBQuestInfo> DBQuestInfo::Create(std::int32_t primarykey) { return CreateInit(primarykey); }

void DBQuestInfo::Init(std::int32_t primarykey) { LoadWhere(DatabaseManager::Document(), "quest_id", primarykey); }

RecordList<DBQuestInfo>& DBQuestInfo::GetAllQuestInfo() {
    RecordQuery query;
    query.orderBy = {"quest_level", "quest_order"};
    return Fill(allQuestInfo, DatabaseManager::Binary(), query);
}

std::shared_ptr<DBQuestInfo> DBQuestInfo::GetQuestInfo(std::int32_t _quest_id) {
    auto found = FindFirst(GetAllQuestInfo(), [&](const auto& r) { return r.quest_id == _quest_id; });
    // The empty record is new at each call and is not added to the list.
    return found ? found : Create();
}

void DBQuestInfo::showQuestInfo() const { LogRecordFields(*this); }
