// The start-up load of the hub: the player record and the loaded data.
#include "core/app_delegate.h"
#include "core/app_delegate_loading.h"
#include "core/constants.h"
#include "engine/prefs.h"
#include "model/idle_game_data.h"
#include "model/idle_item_data.h"
#include "model/idle_manager_data.h"
#include "model/product_data.h"
#include "store/database_manager.h"
#include "store/transaction.h"
#include "store/users.h"

void AppDelegate::LoadUserInfo(bool replaceDBFile) {
    const std::int32_t now = GetTime();
    userInfo.reset();
    // The first opening of the store in the process; only here does replaceDBFile count.
    DatabaseManager& store = DatabaseManager::sharedManager(replaceDBFile);
    // Opening the store writes back the preferences of a change a kill cut short.
    GetTutorialIndex();

    // The start-up writes (player record, first idle game, station rows, repaired skill
    // lists) as one change: one sync instead of one per row, and a failure part-way
    // leaves the progress file as it was instead of half a new player.
    Transaction transaction(*store.databaseDocument);
    const std::vector<std::int32_t> uids = DBUserInfo::SelectKeys(*store.databaseDocument);
    if (!uids.empty()) {
        userInfo = DBUserInfo::Create(uids.front());
        userInfo->last_visited = now;
        userInfo->UpdateDatabase(false);
    } else {
        CreateUserInfo();
    }

    if (engine::Prefs::GetInt(Constants::SelectedProdcutId, 0) == 0) {
        engine::Prefs::SetInt(Constants::SelectedProdcutId, startProductId);
    }

    ProductData::ReloadProductData();
    IdleGameData::ReloadIdleGameData();
    IdleItemData::ReloadIdleItemData();
    IdleManagerData::ReloadIdleManagerData();
    transaction.Commit();

    AppDelegateLoading::State().loaded = true;
    // Requests made while the actions run are run at once, as the flag is already set.
    std::vector<std::function<void()>> waiting = std::move(AppDelegateLoading::State().waiting);
    AppDelegateLoading::State().waiting.clear();
    for (auto& action : waiting) action();
}

void AppDelegate::CreateUserInfo() {
    auto record = DBUserInfo::Create();
    record->level = 1;
    record->coins = 1800;
    record->bucks = 24;
    record->experience = 0;
    record->active_screenid = 1;
    record->UDID = "deviceUDID";
    record->last_visited = GetTime();
    userInfo = DBUserInfo::Create(record->InsertIntoDatabase());
    IdleGameData::CreateIdleGameInDatabase(1);
}
