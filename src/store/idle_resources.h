#pragma once
// The player's big-number resources; row 1001 is the cash. The rows ship in the progress
// file: the game never inserts one.
#include <cstdint>

#include "store/record.h"

#define IDLE_RESOURCES_COLUMNS(C)               \
    C(std::int32_t, resid, resid)               \
    C(std::int32_t, idle_game_id, idle_game_id) \
    C(DbText, res_name, res_name)               \
    C(DbText, display_name, display_name)       \
    C(DbText, amount, amount)                   \
    C(DbText, amount_exp, amount_exp)           \
    C(DbText, capacity, capacity)               \
    C(DbText, bucks_value, bucks_value)         \
    DS_SPARE_TEXT_C1_C9(C)

DS_ROW(idle_resources, DBIdleResources, IDLE_RESOURCES_COLUMNS, GetIdleResources)

class DBIdleResources : public Record<DBIdleResources, idle_resources> {
  public:
    IDLE_RESOURCES_COLUMNS(DS_WRAPPER_FIELD)

    static inline RecordList<DBIdleResources> allIdleResources;

    using Record::Create;
    using Record::Init;
    static std::shared_ptr<DBIdleResources> Create(std::int32_t primarykey);
    void Init(std::int32_t primarykey);

    void InsertIntoDatabase() const;  // the new key is dropped
    void updateDatabase() const;
    static void DeleteDatabase(std::int32_t primarykey);
    static void DeleteAllDatabase();

    // Every row in table order, read from the progress file.
    static RecordList<DBIdleResources>& GetAllIdleResources();
};
