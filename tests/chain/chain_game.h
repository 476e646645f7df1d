#pragma once
// A whole playfield per test on the virtual clock, on the model tests' fresh game (its own
// folders, preference store and device clock) packaged with a small catalogue of its own,
// and the scene built into a world. Shared by the chain, screen and scene tests.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../model/game_fixture.h"
#include "chain/content_item.h"
#include "chain/idle_game_elevator_manager.h"
#include "chain/scroll_view_manager.h"
#include "chain/top_cell_manager.h"
#include "core/app_delegate.h"
#include "core/clicker_calculation.h"
#include "core/screen_hooks.h"
#include "core/tuning.h"
#include "engine/node.h"
#include "engine/singletons.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "kit/sound_manager.h"
#include "model/idle_item_data.h"
#include "model/idle_resources.h"
#include "model/product_data.h"
#include "model/resources_data.h"
#include "platform/ad_network_fake.h"
#include "platform/fake_analytics.h"
#include "platform/settings.h"
#include "scene/playfield.h"
#include "screens/panel_template_registry.h"
#include "screens/ui_manager.h"
#include "services/ad_viewer.h"
#include "services/firebase_manager.h"
#include "services/video_ads_manager.h"
#include "store/database_manager.h"
#include "store/idle_item_level_up.h"
#include "store/idle_my_item.h"

namespace chaintest {

using modeltest::ExecuteSql;
using modeltest::ReadText;

// Warehouse and storage move in 1 s with capacity 100; floors carry 10 at a mining speed
// of 3. Floor prices: 10, 300, 3000, 4000, 5000. Cash 1000, gems 50.
inline const std::string kProgressRows = R"sql(
INSERT INTO idle_game_info (idle_game_id, idle_game_name, idle_game_order, idle_game_disable,
  unlock_price, unlock_price_exp, starting_resources) VALUES (1, 'Shaft', 1, 0, '0', '0', '0');
INSERT INTO idle_item (idle_item_id, idle_game_id, item_type, item_name, starting_price,
  starting_price_exp, item_disable, item_order, barrier_index, productid) VALUES
  (1001, 1, 101, 'Warehouse', '0', '0', 0, 0, 0, 0),
  (2001, 1, 102, 'Storage', '0', '0', 0, 0, 0, 0),
  (3001, 1, 103, 'Floor 1', '10', '0', 0, 1, 0, 0),
  (3002, 1, 103, 'Floor 2', '300', '0', 0, 2, 0, 0),
  (3003, 1, 103, 'Floor 3', '3000', '0', 0, 3, 0, 0),
  (3004, 1, 103, 'Floor 4', '4000', '0', 0, 4, 0, 0),
  (3005, 1, 103, 'Floor 5', '5000', '0', 0, 5, 0, 0);
INSERT INTO idle_item_level_up (idle_item_id, idle_item_level, level_up_price, level_up_price_exp,
  total_reward, total_reward_exp, miner_count, walking_speed, mining_speed, mining_speed_exp,
  worker_capacity, worker_capacity_exp, level_up_disable) VALUES
  (1001, 1, '200', '0', '1000', '0', 1, 1, '10', '0', '100', '0', 0),
  (2001, 1, '150', '0', '1000', '0', 1, 1, '10', '0', '100', '0', 0),
  (3001, 1, '100', '0', '1000', '0', 1, 2, '3', '0', '10', '0', 0),
  (3002, 1, '100', '0', '30', '0', 1, 2, '3', '0', '10', '0', 0),
  (3003, 1, '100', '0', '30', '0', 1, 2, '3', '0', '10', '0', 0),
  (3004, 1, '100', '0', '30', '0', 1, 2, '3', '0', '10', '0', 0),
  (3005, 1, '100', '0', '30', '0', 1, 2, '3', '0', '10', '0', 0);
INSERT INTO idle_resources (resid, idle_game_id, res_name, display_name, amount, amount_exp,
  capacity, bucks_value) VALUES (1001, 1, 'cash', 'Cash', '1000', '0', '0', '0');
INSERT INTO resources (resid, res_name, display_name, amount, capacity, bucks_value) VALUES
  (1, 'coins', 'Coins', 0, 0, 0), (2, 'foods', 'Foods', 0, 0, 0), (3, 'bucks', 'Gems', 50, 0, 250);
)sql";

inline const std::string kCatalogueRows = R"sql(
INSERT INTO product_info (productid, catergoryid, product_name, level, elementid, rarity, star, tier,
  pieces, buy_price, sell_price, levelup_price, sound, description) VALUES
  (2808, 1, 'Ember', 1, 1, 1, 1, 0, 0, '3,15', '1,5', '0', 0, ''),
  (2810, 1, 'Frost', 1, 2, 2, 1, 0, 0, '3,20', '1,5', '0', 0, '');
INSERT INTO fighter_info (productid, fighter_name, power, attack, defence, health, speed, skills) VALUES
  (2808, 'Ember', 10, 11, 12, 13, 14, '0'), (2810, 'Frost', 20, 21, 22, 23, 24, '0');
INSERT INTO fighter_update (tier, rarity, power, attack, defence, health, speed) VALUES
  (0, 1, 1, 1, 1, 1, 1), (0, 2, 2, 2, 2, 2, 2);
INSERT INTO fighter_evolve (tier, rarity, evolve_price, level_capacity, power, attack, defence, health, speed)
  VALUES (0, 1, '1,10', 10, 1, 1, 1, 1, 1);
)sql";

// One text value from a database file: the first column of the first row.
inline std::string QueryText(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    std::string value = "<none>";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(stmt, 0);
        value = text ? reinterpret_cast<const char*>(text) : "<null>";
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// Rewarded videos from the scriptable ad network, through the mediation and the viewer.
class VideoAds {
  public:
    VideoAds() {
        platform::Settings settings;
        settings.sdkKey = "test-sdk-key";
        settings.rewardedAdUnitId = "1111111111111111";
        platform::Settings::Use(settings);
        platform::AnalyticsService::Use(&analytics);
        platform::RemoteConfigService::Use(&analytics);
        // Services made by the game so far are made again on these fakes.
        Tolvo::FirebaseManager::DestroyInstance();
        Tolvo::AdViewer::DestroyInstance();
    }
    ~VideoAds() {
        platform::AdNetwork::Use(nullptr);
        // The services hold the fakes of this object.
        engine::Singletons::ForgetAll();
        platform::RemoteConfigService::Use(nullptr);
        platform::AnalyticsService::Use(nullptr);
        platform::Settings::Reset();
    }
    VideoAds(const VideoAds&) = delete;
    VideoAds& operator=(const VideoAds&) = delete;

    // The mediation of this world started, with a video loaded.
    void Start(engine::World& world) {
        network = std::make_unique<platform::FakeAdNetwork>(world);
        platform::AdNetwork::Use(network.get());
        Tolvo::VideoAdsManager::GetInstance().Init();
        world.Advance(0.2);
    }

    platform::FakeAnalytics analytics;
    std::unique_ptr<platform::FakeAdNetwork> network;
};

class ChainGame : public modeltest::GameFixture {
  protected:
    // The small catalogue above, or with `shipped` the game's own packaged files.
    explicit ChainGame(bool shipped = false) {
        if (shipped)
            for (const char* name : {"scores.sqlite", "scores-A.sqlite", "scores-B.sqlite"})
                std::filesystem::copy_file(std::filesystem::path(DS_PACKAGED_DIR) / name, PackagedPath() / name);
        else
            Package(kProgressRows, kCatalogueRows);
        playfield::RegisterScreenPanels(panels);
        sounds.clear();
        SoundManager::sink = [this](const std::string& clip) { sounds.push_back(clip); };
    }
    ~ChainGame() override {
        world.reset();
        ads.reset();
        ResetProcess();
        SoundManager::sink = nullptr;
    }

    // Forgets every process-wide object, as a new process would start.
    static void ResetProcess() { ResetGame(); }

    // A start of the game on the data folder as it is: the scene, and its first frame.
    void Launch(playfield::Options options = {false}) {
        world = std::make_unique<engine::World>();
        scene = playfield::Build(*world, panels, options);
        world->Tick(0.0);
    }
    // The process ends without the quit save, then a new one starts.
    void KillAndRelaunch() {
        world.reset();
        ResetProcess();
        Launch();
    }
    void QuitAndRelaunch() {
        world->Quit();
        world.reset();
        ResetProcess();
        Launch();
    }

    // An income of `rate` a second: every station works alone, and the cart, carrying
    // 176 x rate in trips of 4 x 44 s, holds the rate down under a first floor and an elevator
    // that could move far more. The catalogue's rows, for a game not yet launched.
    static std::string CartBoundRows(int rate) {
        return "UPDATE idle_item_level_up SET mining_speed = '1000000', worker_capacity = '1000000' WHERE idle_item_id "
               "IN (2001, 3001); UPDATE idle_item_level_up SET worker_capacity = '" +
               std::to_string(100 * rate) + "', walking_speed = 44 WHERE idle_item_id = 1001;";
    }
    // The levels from which they work alone, stored.
    void AutomateChain() {
        const auto& automation = Tuning::Current().automation;
        SetLevel(*Floor(0).myIdleItemData, automation.firstFloorLevel);
        SetLevel(*Top().storageData, automation.topCellLevel);
        SetLevel(*Top().wareHouseData, automation.topCellLevel);
    }
    // The same income set in memory on a running game whose first floor has a creature.
    void CartBoundIncome(int rate) {
        const auto set = [](const std::shared_ptr<IdleItemData>& station, const std::string& capacity, int walk) {
            auto& base = *station->allItemLevelUp.front();
            base.mining_speed = "1000000";
            base.worker_capacity = capacity;
            base.walking_speed = walk;
        };
        set(Floor(0).myIdleItemData, "1000000", 2);
        set(Top().storageData, "1000000", 1);
        set(Top().wareHouseData, std::to_string(100 * rate), 44);
        AutomateChain();
        Top().cartMoveSpeed = Top().cartLoadTime = Top().cartUnloadTime = 44;  // the chain reads them at start
    }

    void Advance(double seconds) { world->Advance(seconds); }
    AppDelegate& Hub() { return AppDelegate::sharedManager(); }
    ContentItem& Floor(std::size_t index) { return *scene.floors->myContents.at(index); }
    TopCellManager& Top() { return *scene.topCell; }
    IdleGameElevatorManager& Elevator() { return *scene.elevator; }

    static std::vector<std::string> CashAmount() { return IdleResources::getInstance().amountOfIdleResource(1001); }
    std::string Cash() { return ClickerCalculation::getStringValueForData(CashAmount()); }
    // The cash gained since `before`, as digits.
    static std::string CashSince(const std::vector<std::string>& before) {
        return ClickerCalculation::getStringValueForData(ClickerCalculation::subtraction(CashAmount(), before));
    }
    void SetCash(const std::string& amount) {
        auto& wallet = IdleResources::getInstance();
        wallet.subResource(1001, wallet.amountOfIdleResource(1001));
        wallet.addResource(1001, ClickerCalculation::getNewVector(amount));
    }
    static std::string Digits(const std::vector<std::string>& number) {
        return ClickerCalculation::getStringValueForData(number);
    }

    // Clicks the button at a playfield path, as a player would; false when it could not be.
    bool Click(const std::string& path) {
        engine::Node* node = world->Find(path);
        if (!node) return false;
        if (auto* button = node->GetComponent<engine::Button>()) return button->Click();
        if (auto* clickable = node->GetComponent<engine::Clickable>()) return clickable->Tap();
        return false;
    }
    std::string FloorPath(std::size_t index, const std::string& part) {
        return Floor(index).GetNode().Path() + "/" + part;
    }
    bool Shown(const std::string& path) {
        engine::Node* node = world->Find(path);
        return node && node->ActiveInHierarchy();
    }

    // A creature bought for the floor, as the shop would place it.
    void GiveDragon(std::size_t floorIndex, int productId = 2808) {
        Hub().selectedIdleItemDataIndex = static_cast<int>(floorIndex) + 2;
        ProductData::CreateProductInDatabase(productId, false, 1, "");
        Floor(floorIndex).checkState();
    }
    // Floor `index` unlocked with a creature, by the player's own buttons.
    void UnlockWithDragon(std::size_t index) {
        ASSERT_TRUE(Click(FloorPath(index, "UnlockButtons/BtnUnlock")));
        GiveDragon(index);
    }
    // The tutorial over: every floor offers its buttons.
    void EndTutorial() {
        Hub().SetTutorialStep(TutorialStep::Over);
        for (ContentItem* floor : scene.floors->myContents) floor->ShowTutorial();
    }
    void SetBox(std::size_t floorIndex, const std::string& amount) {
        Floor(floorIndex).SetCurrentAmount(ClickerCalculation::getNewVector(amount));
    }
    void SetLevel(IdleItemData& station, int level) {
        station.myItem->item_my_level = level;
        station.myItem->UpdateDatabase();
    }

    // The stored box of a station, as digits, read from the save file itself.
    std::string StoredBox(int idleItemId) {
        return QueryText(SaveFile(),
                         "SELECT box_cash FROM idle_my_item WHERE idle_item_id = " + std::to_string(idleItemId));
    }
    std::string StoredCash() { return QueryText(SaveFile(), "SELECT amount FROM idle_resources WHERE resid = 1001"); }

    // Rewarded videos for this game's world; they end with it.
    VideoAds& StartVideoAds() {
        if (!ads) ads = std::make_unique<VideoAds>();
        ads->Start(*world);
        return *ads;
    }

    PanelTemplateRegistry panels;
    std::unique_ptr<VideoAds> ads;
    std::unique_ptr<engine::World> world;
    playfield::Playfield scene;
    std::vector<std::string> sounds;
};

}  // namespace chaintest
