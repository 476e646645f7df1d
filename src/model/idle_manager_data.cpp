/*
 * Loads hired managers from the progress database into the hub's list and adds newly hired ones. A
 * reload empties the list and builds one entry per key; a hire inserts a row first, then builds
 * its entry from the key of that row.
 */
#include "model/idle_manager_data.h"

#include "core/app_delegate.h"
#include "model/spare_columns.h"
#include "store/database_manager.h"
#include "store/idle_manager.h"
#include "store/idle_my_manager.h"

// The catalogue lookup reads myManager, so the header must keep myManager declared before
// managerInfo, because members are initialised in declaration order.
IdleManagerData::IdleManagerData(int my_manager_id)
    : myManager(DBIdleMyManager::Create(my_manager_id)),
      managerInfo(DBIdleManager::GetIdleManager(myManager->manager_id)) {}

void IdleManagerData::ReloadIdleManagerData() {
    AppDelegate::sharedManager().allIdleManagerData.clear();
    for (std::int32_t id : DBIdleMyManager::SelectKeys(DatabaseManager::Document())) AddIdleManagerData(id);
}

std::shared_ptr<IdleManagerData> IdleManagerData::GetIdleManagerData(int my_manager_id) {
    for (const auto& manager : AppDelegate::sharedManager().allIdleManagerData)
        if (manager->myManager->my_manager_id == my_manager_id) return manager;
    return nullptr;
}

void IdleManagerData::AddIdleManagerData(int my_manager_id) {
    AppDelegate::sharedManager().allIdleManagerData.push_back(std::make_shared<IdleManagerData>(my_manager_id));
}

void IdleManagerData::CreateIdleManagerInDatabase(int manager_id) {
    auto manager = DBIdleMyManager::Create();
    manager->manager_id = manager_id;
    manager->time_stamp = AppDelegate::GetTime();
    manager->manager_level = 1;
    manager->disable = 0;
    SetSpareColumnsToZero(*manager);
    // The record's insert drops the new key, so it is read from the connection.
    manager->InsertIntoDatabase();
    // This must directly follow the insert: another insert on the same connection would change the
    // key read here.
    AddIdleManagerData(static_cast<int>(DatabaseManager::Document().LastInsertRowId()));
}
