#pragma once
// Farm catalogue of the earlier farm design.
#include <cstdint>
#include <vector>

#include "store/record.h"

#define FARM_INFO_COLUMNS(C)                  \
    C(std::int32_t, farm_id, farm_id)         \
    C(DbText, farm_name, farm_name)           \
    C(std::int32_t, farm_type, farm_type)     \
    C(std::int32_t, level_id, level_id)       \
    C(std::int32_t, tilex, tilex)             \
    C(std::int32_t, tiley, tiley)             \
    C(DbText, buy_price, buy_price)           \
    C(DbText, buy_time, buy_time)             \
    C(DbText, collect_amount, collect_amount) \
    C(std::int32_t, experience, experience)   \
    C(DbText, sell_price, sell_price)         \
    C(DbText, farm_factor, farm_factor)       \
    C(DbText, update_info, update_info)       \
    DS_SPARE_TEXT_C1_C9(C)

DS_ROW(farm_info, DBFarmInfo, FARM_INFO_COLUMNS, GetDBFarmInfo)

class DBFarmInfo : public Record<DBFarmInfo, farm_info> {
  public:
    FARM_INFO_COLUMNS(DS_WRAPPER_FIELD)

    static inline RecordList<DBFarmInfo> allFarmInfo;

    using Record::Create;
    using Record::Init;
    // Reads one row from the progress file.
    static std::shared_ptr<DBFarmInfo> Create(std::int32_t primarykey);
    void Init(std::int32_t primarykey);

    // In table order, read from the domain catalogue file.
    static RecordList<DBFarmInfo>& GetAllFarmInfo();
    static std::vector<std::shared_ptr<DBFarmInfo>> GetAllFarmInfo(std::int32_t _farmType);
    // The cached record, else an empty record.
    static std::shared_ptr<DBFarmInfo> GetFarmInfo(std::int32_t _farmId);
};
