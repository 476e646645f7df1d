#pragma once
// The player's quests of the earlier design.
#include <cstdint>

#include "store/record.h"

#define MY_QUEST_COLUMNS(C)                                 \
    C(std::int32_t, my_quest_id, my_quest_id)               \
    C(std::int32_t, quest_id, quest_id)                     \
    C(std::int32_t, quest_current_step, quest_current_step) \
    C(DbText, quest_status, quest_status)                   \
    DS_SPARE_TEXT_C1_C9(C)

DS_ROW(my_quest, DBMyQuest, MY_QUEST_COLUMNS, GetDBMyQuest)

class DBMyQuest : public Record<DBMyQuest, my_quest> {
  public:
    MY_QUEST_COLUMNS(DS_WRAPPER_FIELD)

    using Record::Create;
    // By my_quest_id (flag true) or quest_id (flag false), the last row read winning.
    static std::shared_ptr<DBMyQuest> Create(std::int32_t pk, bool isMyQuestId);
    // A new row: integers 0, texts "0".
    void SetDefaultValue();

    void InsertIntoDatabase();  // stores the new key in my_quest_id
    void UpdateDatabase() const;
    static void DeleteDatabase(std::int32_t primarykey);
    static void DeleteAllDatabase();

    void ShowDBMyQuest() const;
};
