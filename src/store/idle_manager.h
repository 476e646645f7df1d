#pragma once
// Catalogue of managers. The list comes from the domain catalogue file; a single manager
// is read from the progress file, so both files hold the same rows.
#include <cstdint>

#include "store/record.h"

#define IDLE_MANAGER_COLUMNS(C)                       \
    C(std::int32_t, manager_id, manager_id)           \
    C(DbText, manager_name, manager_name)             \
    C(std::int32_t, idle_item_id, idle_item_id)       \
    C(std::int32_t, level_id, level_id)               \
    C(std::int32_t, manager_order, manager_order)     \
    C(std::int32_t, manager_disable, manager_disable) \
    C(DbText, buy_price, buy_price)                   \
    C(DbText, buy_price_exp, buy_price_exp)           \
    DS_SPARE_TEXT_C1_C9(C)

DS_ROW(idle_manager, DBIdleManager, IDLE_MANAGER_COLUMNS, GetIdleManager)

class DBIdleManager : public Record<DBIdleManager, idle_manager> {
  public:
    IDLE_MANAGER_COLUMNS(DS_WRAPPER_FIELD)

    static inline RecordList<DBIdleManager> allIdleManager;

    using Record::Create;
    using Record::Init;
    // Reads the row from the progress file.
    static std::shared_ptr<DBIdleManager> Create(std::int32_t primarykey);
    void Init(std::int32_t primarykey);
    void setDefaultValue();

    // Ordered by manager_id, read from the domain catalogue file.
    static RecordList<DBIdleManager>& GetAllIdleManager();
    // A fresh record read from the progress file when the id is in the list, else empty.
    static std::shared_ptr<DBIdleManager> GetIdleManager(std::int32_t _manager_id);
};
