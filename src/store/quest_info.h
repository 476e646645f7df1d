#pragma once
// Quest catalogue of the earlier design.
#include <cstdint>

#include "store/record.h"

#define QUEST_INFO_COLUMNS(C)                             \
    C(std::int32_t, quest_id, quest_id)                   \
    C(DbText, quest_name, quest_name)                     \
    C(DbText, quest_description, quest_description)       \
    C(DbText, quest_end_decription, quest_end_decription) \
    C(std::int32_t, quest_type, quest_type)               \
    C(DbText, quest_step, quest_step)                     \
    C(DbText, quest_product, quest_product)               \
    C(std::int32_t, quest_level, quest_level)             \
    C(std::int32_t, quest_order, quest_order)             \
    C(DbText, quest_reward, quest_reward)                 \
    C(std::int32_t, disable, disable)                     \
    DS_SPARE_TEXT_C1_C9(C)

DS_ROW(quest_info, DBQuestInfo, QUEST_INFO_COLUMNS, GetDBQuestInfo)

class DBQuestInfo : public Record<DBQuestInfo, quest_info> {
  public:
    QUEST_INFO_COLUMNS(DS_WRAPPER_FIELD)

    static inline RecordList<DBQuestInfo> allQuestInfo;

    using Record::Create;
    using Record::Init;
    // Reads one row from the progress file.
    static std::shared_ptr<DBQuestInfo> Create(std::int32_t primarykey);
    void Init(std::int32_t primarykey);

    // Ordered by quest_level, then quest_order, read from the domain catalogue file.
    static RecordList<DBQuestInfo>& GetAllQuestInfo();
    // The cached record, else an empty record.
    static std::shared_ptr<DBQuestInfo> GetQuestInfo(std::int32_t _quest_id);

    void showQuestInfo() const;
};
