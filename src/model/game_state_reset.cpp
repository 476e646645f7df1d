/*
 * Clears the game's process-wide objects in turn, ending with the hub and then the database
 * manager its lists are read from.
 */
#include "model/game_state_reset.h"

#include "core/app_delegate.h"
#include "model/idle_resources.h"
#include "model/product_data.h"
#include "model/resources_data.h"
#include "store/database_manager.h"

void GameStateReset::ForgetAll() {
    ResourcesData::DestroySharedManager();
    IdleResources::destroyInstance();
    ProductData::allNotBuyProduct.clear();
    AppDelegate::DestroySharedManager();
    DatabaseManager::DestroySharedManager();
}
