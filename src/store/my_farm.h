#pragma once
// The player's farms of the earlier farm design.
#include <cstdint>

#include "store/record.h"

#define MY_FARM_COLUMNS(C)                  \
    C(std::int32_t, my_farmid, my_farmid)   \
    C(std::int32_t, farm_id, farm_id)       \
    C(std::int32_t, screenid, screenid)     \
    C(std::int32_t, my_level, my_level)     \
    C(std::int32_t, tilex, tilex)           \
    C(std::int32_t, tiley, tiley)           \
    C(std::int32_t, time_stamp, time_stamp) \
    C(std::int32_t, food_id, food_id)       \
    C(std::int32_t, my_humanId, my_humanId) \
    DS_SPARE_TEXT_C1_C9(C)

DS_ROW(my_farm, DBMyFarm, MY_FARM_COLUMNS, GetDBMyFarm)

class DBMyFarm : public Record<DBMyFarm, my_farm> {
  public:
    MY_FARM_COLUMNS(DS_WRAPPER_FIELD)

    using Record::Create;
    using Record::Init;
    // Selects on farm_id, not on the key.
    static std::shared_ptr<DBMyFarm> Create(std::int32_t primarykey);
    void Init(std::int32_t primarykey);
    // The row with that my_farmid (key 0 when there is none).
    static std::shared_ptr<DBMyFarm> CreateByMyFarmId(std::int32_t my_farmid);
    // A new row: integers 0, texts "0".
    void SetDefaultValue();

    std::int32_t InsertIntoDatabase() const;  // returns the new key
    void UpdateDatabase() const;
    static void DeleteDatabase(std::int32_t primarykey);
    static void DeleteAllDatabase();
};
