#pragma once
// A hired manager's row joined with the manager's catalogue row.
#include <memory>

class DBIdleMyManager;
class DBIdleManager;

class IdleManagerData {
  public:
    std::shared_ptr<DBIdleMyManager> myManager;
    std::shared_ptr<DBIdleManager> managerInfo;

    static void ReloadIdleManagerData();
    // Empty pointer when no loaded manager has that id.
    static std::shared_ptr<IdleManagerData> GetIdleManagerData(int my_manager_id);
    static void AddIdleManagerData(int my_manager_id);
    static void CreateIdleManagerInDatabase(int manager_id);

    explicit IdleManagerData(int my_manager_id);
};
