/*
 * Builds a saved game with many floors open, so that a benchmark can start from it at once. The
 * constructor runs two sessions on one scratch folder: the first gets past the loader and has its
 * data promoted, the second starts again from what was stored. The objects made for a session are
 * published through global pointers, while other managers are process-wide singletons. Stopping
 * therefore has to undo both before another start, and each start expects the previous session to
 * be stopped.
 */
#include "support/late_game.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "boot/game_loader.h"
#include "core/app_delegate.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/world.h"
#include "model/idle_item_data.h"
#include "model/idle_resources.h"
#include "model/product_data.h"
#include "model/resources_data.h"
#include "platform/ad_network.h"
#include "platform/ad_network_fake.h"
#include "platform/local_services.h"
#include "platform/settings.h"
#include "scene/playfield.h"
#include "screens/panel_template_registry.h"
#include "screens/ui_manager.h"
#include "services/ad_viewer.h"
#include "services/firebase_manager.h"
#include "services/mobile_ads_manager.h"
#include "services/tenjin_manager.h"
#include "store/database_manager.h"
#include "store/idle_my_item.h"

LateGame::LateGame(std::filesystem::path packaged)
    : dir_(std::filesystem::temp_directory_path() / ("late_game_" + std::to_string(::getpid()))) {
    // The process id keeps concurrent runs apart; a folder left under a reused id is cleared so no
    // old save is picked up.
    std::filesystem::remove_all(dir_);
    engine::Debug::SetSink({});
    engine::Application::Configure(
        {engine::Application::BuildVersion(), engine::Application::BuildIdentifier(), dir_, std::move(packaged)});
    engine::Random::Shared().Seed(7);
    Start();
    world_->Advance(4);  // the loader's three seconds
    Promote();
    Stop();
    Start();
    world_->Advance(7);
}
LateGame::~LateGame() {
    // The session ends before its folder is deleted, since the preference store is tied to a file
    // in it.
    Stop();
    std::filesystem::remove_all(dir_);
}
void LateGame::Start() {
    prefs_ = std::make_unique<engine::PreferenceStore>(dir_ / "preferences.json");
    engine::Prefs::Use(prefs_.get());
    platform::Settings::Reset();
    world_ = std::make_unique<engine::World>();
    services_ = std::make_unique<platform::LocalServices>(true);
    ads_ = std::make_unique<platform::FakeAdNetwork>(*world_);
    platform::AdNetwork::Use(ads_.get());
    playfield::RegisterScreenPanels(panels_);
    playfield::Build(*world_, panels_);
}

// The first floors unlocked at an automated level, each with its own creature.
void LateGame::Promote() {
    AppDelegate& hub = AppDelegate::sharedManager();
    hub.SetTutorialIndex(hub.tutorialEndIndex);
    const auto floors = IdleItemData::GetAllIdleItemForType(103);
    for (int i = 0; i < kFloors && i < static_cast<int>(floors.size()); ++i) {
        auto& floor = floors[static_cast<std::size_t>(i)];
        floor->myItem->item_my_level = 10;
        floor->myItem->UpdateDatabase();
        // Finds the floor's position in the full list by comparing elements, as its index in the
        // type 103 list need not match.
        for (std::size_t k = 0; k < hub.allIdleItemData.size(); ++k)
            if (hub.allIdleItemData[k] == floor) hub.selectedIdleItemDataIndex = static_cast<int>(k);
        // Product ids follow the floor index: 2801 for the first, 2825 for the 25th.
        ProductData::CreateProductInDatabase(2801 + i, false, 1, "");
    }
    // The floor after the last promoted one (index 25) is stored at level 0; with 25 floors or
    // fewer there is none to set.
    if (static_cast<int>(floors.size()) > kFloors) {
        floors[kFloors]->myItem->item_my_level = 0;
        floors[kFloors]->myItem->UpdateDatabase();
    }
}

void LateGame::Stop() {
    // A null world means already stopped, so a repeated call, such as the destructor's after an
    // explicit stop, does nothing.
    if (!world_) return;
    if (!world_->QuitRequested()) world_->Quit();  // a window may have quit it already
    world_.reset();
    platform::AdNetwork::Use(nullptr);
    ads_.reset();
    Tolvo::AdViewer::DestroyInstance();
    Tolvo::MobileAdsManager::DestroyInstance();
    Tolvo::FirebaseManager::DestroyInstance();
    // These static flags outlive the session and would otherwise still read true at the next
    // start.
    Tolvo::GameLoader::loadCompleted = false;
    Tolvo::TenjinManager::initialized = false;
    IdleResources::destroyInstance();
    ResourcesData::DestroySharedManager();
    AppDelegate::DestroySharedManager();
    DatabaseManager::DestroySharedManager();
    services_.reset();
    // The global pointer is cleared before the store it refers to is destroyed.
    engine::Prefs::Use(nullptr);
    prefs_.reset();
}

std::filesystem::path PackagedDir(const char* argv0) {
    // An empty variable counts as unset. Otherwise /b/bench/window_bench gives /b/packaged.
    if (const char* dir = std::getenv("DS_PACKAGED_DIR"); dir && *dir) return dir;
    return std::filesystem::absolute(argv0).parent_path().parent_path() / "packaged";
}
