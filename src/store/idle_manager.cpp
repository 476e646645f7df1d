/*
 * Checks a manager id against the cached list before reading that manager's row by key.
 */
#include "store/idle_manager.h"

DS_ROW_DEFINE(idle_manager, DBIdleManager, IDLE_MANAGER_COLUMNS, GetIdleManager)

std::shared_ptr<DBIdleManager> DBIdleManager::Create(std::int32_t primarykey) { return CreateInit(primarykey); }

void DBIdleManager::Init(std::int32_t primarykey) { LoadWhere(DatabaseManager::Document(), "manager_id", primarykey); }

void DBIdleManager::setDefaultValue() { SetDefaults(); }

RecordList<DBIdleManager>& DBIdleManager::GetAllIdleManager() {
    return Fill(allIdleManager, DatabaseManager::Binary(), RecordQuery::OrderedBy("manager_id"));
}

std::shared_ptr<DBIdleManager> DBIdleManager::GetIdleManager(std::int32_t _manager_id) {
    // The list from the catalogue file serves only as a test that the id exists; an id held by the
    // progress file alone gives an empty record.
    const auto listed = FindFirst(GetAllIdleManager(), [&](const auto& r) { return r.manager_id == _manager_id; });
    return listed ? Create(_manager_id) : Create();
}
