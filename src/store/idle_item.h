#pragma once
// Catalogue of stations: warehouse, storage and habitat floors.
#include <cstdint>

#include "store/record.h"

#define IDLE_ITEM_COLUMNS(C)                          \
    C(std::int32_t, idle_item_id, idle_item_id)       \
    C(std::int32_t, idle_game_id, idle_game_id)       \
    C(std::int32_t, item_type, item_type)             \
    C(DbText, item_name, item_name)                   \
    C(DbText, starting_price, starting_price)         \
    C(DbText, starting_price_exp, starting_price_exp) \
    C(std::int32_t, item_disable, item_disable)       \
    C(std::int32_t, item_order, item_order)           \
    C(std::int32_t, barrier_index, barrier_index)     \
    C(std::int32_t, productid, productid)             \
    DS_SPARE_TEXT_C1_C9(C)

DS_ROW(idle_item, DBIdleItem, IDLE_ITEM_COLUMNS, GetIdleItem)

class DBIdleItem : public Record<DBIdleItem, idle_item> {
  public:
    IDLE_ITEM_COLUMNS(DS_WRAPPER_FIELD)

    static inline RecordList<DBIdleItem> allIdleItem;

    using Record::Create;
    using Record::Init;
    // Reads one row into a new record that no one else holds.
    static std::shared_ptr<DBIdleItem> Create(std::int32_t primarykey);
    void Init(std::int32_t primarykey);
    void setDefaultValue();

    void InsertIntoDatabase() const;  // the new key is dropped
    void UpdataDatabase() const;
    static void DeleteDatabase(std::int32_t primarykey);
    static void DeleteAllDatabase();

    // Ordered by idle_item_id, read from the progress file.
    static RecordList<DBIdleItem>& GetAllIdleItem();
    // The cached record itself (shared with every holder), else an empty record.
    static std::shared_ptr<DBIdleItem> GetIdleItem(std::int32_t _idle_item_id);
};
