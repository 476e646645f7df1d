#pragma once
// Catalogue of station level-up figures; a station's first row is its base row.
#include <cstdint>
#include <vector>

#include "store/record.h"

#define IDLE_ITEM_LEVEL_UP_COLUMNS(C)                   \
    C(std::int32_t, level_up_id, level_up_id)           \
    C(std::int32_t, idle_item_id, idle_item_id)         \
    C(std::int32_t, idle_item_level, idle_item_level)   \
    C(DbText, level_up_price, level_up_price)           \
    C(DbText, level_up_price_exp, level_up_price_exp)   \
    C(DbText, total_reward, total_reward)               \
    C(DbText, total_reward_exp, total_reward_exp)       \
    C(std::int32_t, miner_count, miner_count)           \
    C(std::int32_t, walking_speed, walking_speed)       \
    C(DbText, mining_speed, mining_speed)               \
    C(DbText, mining_speed_exp, mining_speed_exp)       \
    C(DbText, worker_capacity, worker_capacity)         \
    C(DbText, worker_capacity_exp, worker_capacity_exp) \
    C(std::int32_t, level_up_disable, level_up_disable) \
    DS_SPARE_TEXT_C1_C9(C)

DS_ROW(idle_item_level_up, DBIdleItemLevelUp, IDLE_ITEM_LEVEL_UP_COLUMNS, GetIdleItemLevelUp)

class DBIdleItemLevelUp : public Record<DBIdleItemLevelUp, idle_item_level_up> {
  public:
    IDLE_ITEM_LEVEL_UP_COLUMNS(DS_WRAPPER_FIELD)

    static inline RecordList<DBIdleItemLevelUp> allIdleItemLevelUp;

    using Record::Create;
    using Record::Init;
    static std::shared_ptr<DBIdleItemLevelUp> Create(std::int32_t primarykey);
    void Init(std::int32_t primarykey);

    void InsertIntoDatabase() const;  // the new key is dropped
    void UpdateDatabase() const;
    static void DeleteDatabase(std::int32_t primarykey);
    static void DeleteAllDatabase();

    // Ordered by level_up_id, read from the progress file.
    static RecordList<DBIdleItemLevelUp>& GetAllIdleItemLevelUp();
    // A new list of the cached rows of one station, in cache order.
    static std::vector<std::shared_ptr<DBIdleItemLevelUp>> GetAllItemLevelUp(std::int32_t _idle_item_id);
};
