#pragma once
// Map catalogue of the earlier battle design.
#include <cstdint>
#include <vector>

#include "store/record.h"

#define MAP_INFO_COLUMNS(C)                   \
    C(std::int32_t, map_id, map_id)           \
    C(DbText, map_name, map_name)             \
    C(std::int32_t, category, category)       \
    C(DbText, probability, probability)       \
    C(DbText, reward_value, reward_value)     \
    C(DbText, time_revive, time_revive)       \
    C(DbText, reward_product, reward_product) \
    DS_SPARE_TEXT_C1_C9(C)

DS_ROW(map_info, DBMapInfo, MAP_INFO_COLUMNS, GetDBMapInfo)

class DBMapInfo : public Record<DBMapInfo, map_info> {
  public:
    MAP_INFO_COLUMNS(DS_WRAPPER_FIELD)

    static inline RecordList<DBMapInfo> allMapInfo;

    using Record::Create;
    using Record::Init;
    // Reads one row from the progress file.
    static std::shared_ptr<DBMapInfo> Create(std::int32_t primarykey);
    void Init(std::int32_t primarykey);

    // Ordered by map_id, read from the domain catalogue file.
    static RecordList<DBMapInfo>& GetAllMapInfo();
    static std::vector<std::shared_ptr<DBMapInfo>> GetAllMapInfo(std::int32_t _battleType);
    // The cached record, else Create(_map_id).
    static std::shared_ptr<DBMapInfo> GetMapInfo(std::int32_t _map_id);
};
