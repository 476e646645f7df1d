#pragma once
// The end of the chain: the storage the elevator fills, the cart that carries at most its
// capacity to the warehouse where the load becomes cash, the level-ups of storage and
// warehouse, and the taps on elevator and cart.
#include <memory>
#include <string>
#include <vector>

#include "core/big_number.h"
#include "core/enums.h"
#include "core/tuning.h"
#include "engine/behaviour.h"
#include "engine/ui.h"

class IdleItemData;
class OnClickables;
class ProgressBar;
class Transaction;
class ZureWheelRotator;

class TopCellManager final : public engine::Behaviour {
  public:
    static TopCellManager* SharedManager() { return instance; }
    // The first loaded station of that kind (the storage, 102; the warehouse, 101).
    static std::shared_ptr<IdleItemData> StorageStation();
    static std::shared_ptr<IdleItemData> WareHouseStation();

    std::shared_ptr<IdleItemData> storageData;
    std::shared_ptr<IdleItemData> wareHouseData;
    BigNumber storageAmount = ZeroAmount();
    BigNumber storageCapacity = ZeroAmount();
    BigNumber cartAmount = ZeroAmount();
    BigNumber cartCapacity = ZeroAmount();
    float cartMoveSpeed = 1;
    float cartLoadTime = 1;
    float cartUnloadTime = 1;
    int automationStartLevel = Tuning::Current().automation.topCellLevel;
    bool elevatortActivated = false;
    bool doElevatorCommand = false;
    bool doWareHouseCommand = false;
    bool cartManagertSpawned = false;
    bool elevatorManagerSpawned = false;
    bool test = false;

    // Set by the scene.
    engine::Node* cart = nullptr;         // moves between storage and warehouse
    engine::Node* cartPair = nullptr;     // cart and figure, turned as one
    engine::Node* figureModel = nullptr;  // the plain pusher
    engine::Node* figureManagerModel = nullptr;
    engine::Node* storageModel = nullptr;  // the buildings, where their level-up bursts play
    engine::Node* wareHouseModel = nullptr;
    engine::Node* storageCoinFiller = nullptr;
    engine::Node* storageAmountHolder = nullptr;
    engine::Label* storageAmountText = nullptr;
    engine::Node* cartCoins = nullptr;
    engine::Node* wareHouseAmountHolder = nullptr;
    engine::Label* cartAmountText = nullptr;
    engine::Button* storageLevelUpButton = nullptr;
    engine::Node* storageLevelUpArrow = nullptr;
    engine::Button* wareHouseLevelUpButton = nullptr;
    engine::Node* wareHouseLevelUpArrow = nullptr;
    engine::Label* storageLevelUpAdds = nullptr;  // the buttons' line of what a level adds
    engine::Label* wareHouseLevelUpAdds = nullptr;
    engine::Node* tutorialArrow = nullptr;
    ProgressBar* cartProgressBar = nullptr;
    engine::Node* cartManager = nullptr;
    engine::Node* coinFlyPoint = nullptr;
    ZureWheelRotator* cartWheels = nullptr;  // turn while the cart drives
    engine::Vec2 cashFigurePos{};            // where delivered coins fly: the cash figure
    OnClickables* cartClickable = nullptr;
    OnClickables* elevatorClickable = nullptr;
    engine::Vec2 cartAtStorage{-300, 0};
    engine::Vec2 cartAtWareHouse{300, 0};

    void Init();
    void InitData();
    void TypeDo(type mytype);
    BigNumber TryAddStorage(const BigNumber& value);
    BigNumber TryAddCart(const BigNumber& value);
    void AddToWareHouse();
    // Buy the levels the level-up step says, each as if bought on its own.
    void OnClickStorageLevelUp();
    void OnCLickWareHouseLevelUp();
    void checkUpdateAvailability();
    void PlayLevelUpBurst(const engine::Node* building, engine::Vec3 childScale);

    const BigNumber& StorageAmount() const { return storageAmount; }
    void SetStorageAmount(const BigNumber& value);
    const BigNumber& CartAmount() const { return cartAmount; }
    void SetCartAmount(const BigNumber& value);

    void StorageCoinAnimation();
    void CartCoinAnimation();
    void SaveData();
    // The storage and cart amounts written into their labels again (a new number notation).
    void ShowAmounts();
    void ElevatorInit();
    void TurnOnElevatorManager();
    void TurnOnCartManager();
    void ShowTutorial();

    // A world that ends frees its objects without OnDestroy.
    ~TopCellManager() override { OnDestroy(); }
    void Awake() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    engine::Task CartLoop();
    void LoadCart();
    // Both stations' amounts and rows are put back unless `change` commits.
    void KeepStations(Transaction& change);
    bool FirstFloorWorks() const;
    void SetWalk(bool walking);
    void ReadCartData();
    void WriteStation(IdleItemData& station, const BigNumber& box);
    // Pays and stores the level with the station's box (one change); false when cash is
    // short or the change could not be stored.
    bool PayLevelUp(IdleItemData& station, const BigNumber& box);
    void SayShortfall(const IdleItemData& station);  // on its button, in place of an alert
    // `levels` calls of `once`, or none with the alert when the cash does not pay them all.
    void LevelUpBy(IdleItemData& station, int levels, bool (TopCellManager::*once)());
    bool StorageLevelUpOnce();
    bool WareHouseLevelUpOnce();
    static inline TopCellManager* instance = nullptr;
};
