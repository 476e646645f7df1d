#pragma once
// The player's stations: level (a floor's lock state), box contents, manager, creature.
#include <cstdint>

#include "store/record.h"

#define IDLE_MY_ITEM_COLUMNS(C)                       \
    C(std::int32_t, idle_my_item_id, idle_my_item_id) \
    C(std::int32_t, idle_item_id, idle_item_id)       \
    C(std::int32_t, item_my_level, item_my_level)     \
    C(std::int32_t, time_stamp, time_stamp)           \
    C(std::int32_t, my_manager_id, my_manager_id)     \
    C(DbText, box_cash, box_cash)                     \
    C(DbText, box_cash_exp, box_cash_exp)             \
    C(std::int32_t, my_product_id, my_product_id)     \
    DS_SPARE_TEXT_C1_C9(C)

DS_ROW(idle_my_item, DBIdleMyItem, IDLE_MY_ITEM_COLUMNS, GetIdleMyItem)

class DBIdleMyItem : public Record<DBIdleMyItem, idle_my_item> {
  public:
    IDLE_MY_ITEM_COLUMNS(DS_WRAPPER_FIELD)

    using Record::Create;
    using Record::Init;
    static std::shared_ptr<DBIdleMyItem> Create(std::int32_t primarykey);
    void Init(std::int32_t primarykey);

    // Stores the new key in idle_my_item_id, so the record can be updated afterwards.
    void InsertIntoDatabase();
    void UpdateDatabase() const;
    using Record::UpdateRowIn;  // into a given file: a write that waits for a grouped commit
    static void DeleteDatabase(std::int32_t primarykey);
    static void DeleteAllDatabase();
};
