/*
 * Declares a battle row and the record class around it, both built from a single column list. The
 * catalogue rows are kept in one static list shared by all callers, while a record loaded by key
 * stands apart from that list.
 */
#pragma once
// Battle catalogue of the earlier battle design.
#include <cstdint>
#include <vector>

#include "store/record.h"

// DS_ROW, DS_ROW_DEFINE and the wrapper fields all take their columns from this list, so a column
// is added or removed here alone. The two names of an entry are equal except in the c1 and bgNo
// one, where their order matters.
#define BATTLE_INFO_COLUMNS(C)                      \
    C(std::int32_t, battle_id, battle_id)           \
    C(std::int32_t, map_id, map_id)                 \
    C(DbText, battle_name, battle_name)             \
    C(DbText, battle_location, battle_location)     \
    C(DbText, fighter_info, fighter_info)           \
    C(DbText, colling_time, colling_time)           \
    C(DbText, auto_reward_value, auto_reward_value) \
    C(DbText, reward_value, reward_value)           \
    C(DbText, reward_product, reward_product)       \
    C(DbText, loot_value, loot_value)               \
    C(DbText, c1, bgNo)                             \
    C(DbText, c2, c2)                               \
    C(DbText, c3, c3)                               \
    C(DbText, c4, c4)                               \
    C(DbText, c5, c5)                               \
    C(DbText, c6, c6)                               \
    C(DbText, c7, c7)                               \
    C(DbText, c8, c8)                               \
    C(DbText, c9, c9)

DS_ROW(battle_info, DBBattleInfo, BATTLE_INFO_COLUMNS, GetDBBattleInfo)

class DBBattleInfo : public Record<DBBattleInfo, battle_info> {
  public:
    BATTLE_INFO_COLUMNS(DS_WRAPPER_FIELD)

    static inline RecordList<DBBattleInfo> allBattleInfo;

    using Record::Create;
    using Record::Init;
    // Reads one row from the progress file.
    static std::shared_ptr<DBBattleInfo> Create(std::int32_t primarykey);
    void Init(std::int32_t primarykey);

    // Ordered by battle_id, read from the domain catalogue file.
    static RecordList<DBBattleInfo>& GetAllBattleInfo();
    // Hands back a vector of its own, whereas the overload without a map returns a reference to
    // the shared list.
    static std::vector<std::shared_ptr<DBBattleInfo>> GetAllBattleInfo(std::int32_t _mapId);
    // The cached record, else an empty record.
    static std::shared_ptr<DBBattleInfo> GetBattleFromBattleId(std::int32_t _battle_id);
};
