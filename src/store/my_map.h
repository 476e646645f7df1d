#pragma once
// The player's maps of the earlier battle design.
#include <cstdint>

#include "store/record.h"

#define MY_MAP_COLUMNS(C)                           \
    C(std::int32_t, my_mapid, my_mapid)             \
    C(std::int32_t, map_id, map_id)                 \
    C(std::int32_t, is_unlock, is_unlock)           \
    C(std::int32_t, is_claim, is_claim)             \
    C(std::int32_t, number_of_play, number_of_play) \
    DS_SPARE_TEXT_C1_C9(C)

DS_ROW(my_map, DBMyMap, MY_MAP_COLUMNS, GetDBMyMap)

class DBMyMap : public Record<DBMyMap, my_map> {
  public:
    MY_MAP_COLUMNS(DS_WRAPPER_FIELD)

    using Record::Create;
    // By my_mapid (flag true) or map_id (flag false), the last row read winning.
    static std::shared_ptr<DBMyMap> Create(std::int32_t pk, bool isMyMapId);
    // A new row: integers 0, texts "0".
    void SetDefaultValue();

    std::int32_t InsertIntoDatabase() const;  // returns the new key
    void UpdateDatabase() const;
    static void DeleteDatabase(std::int32_t primarykey);
    static void DeleteAllDatabase();

    // The record of the last row still locked, or none (empty pointer).
    static std::shared_ptr<DBMyMap> GetNextUnlockMyMap();
};
