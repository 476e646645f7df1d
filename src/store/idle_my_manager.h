/*
 * Declares the stored row of a hired manager and the wrapper that reads and writes it, with
 * my_manager_id as the key.
 */
#pragma once
// The player's hired managers.
#include <cstdint>

#include "store/record.h"

// This one list feeds the row, the wrapper's fields and the definitions in the source file, so a
// column added or renamed here changes all three together.
#define IDLE_MY_MANAGER_COLUMNS(C)                \
    C(std::int32_t, my_manager_id, my_manager_id) \
    C(std::int32_t, manager_id, manager_id)       \
    C(std::int32_t, manager_level, manager_level) \
    C(std::int32_t, disable, disable)             \
    C(std::int32_t, time_stamp, time_stamp)       \
    DS_SPARE_TEXT_C1_C9(C)

DS_ROW(idle_my_manager, DBIdleMyManager, IDLE_MY_MANAGER_COLUMNS, GetIdleMyManager)

class DBIdleMyManager : public Record<DBIdleMyManager, idle_my_manager> {
  public:
    IDLE_MY_MANAGER_COLUMNS(DS_WRAPPER_FIELD)

    using Record::Create;
    using Record::Init;
    static std::shared_ptr<DBIdleMyManager> Create(std::int32_t primarykey);
    void Init(std::int32_t primarykey);

    void InsertIntoDatabase() const;  // the new key is dropped
    void UpdateDatabase() const;
    static void DeleteDatabase(std::int32_t primarykey);
    static void DeleteAllDatabase();
};
