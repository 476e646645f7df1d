#pragma once
// The fixed menu strip: four shortcuts to panels, the level-up buttons of the storage
// and the warehouse, and the switch of how many levels every level-up button buys.
#include "engine/component.h"
#include "engine/ui.h"

class IdleItemData;

class PanelStart final : public engine::Component {
  public:
    static PanelStart* SharedManager() { return instance; }

    // Set by the scene.
    engine::Button* BtnOffline = nullptr;
    engine::Button* BtnAdBoost = nullptr;
    engine::Button* BtnLevelUp = nullptr;
    engine::Button* BtnDragon = nullptr;
    engine::Button* btnStorageLevelUp = nullptr;
    engine::Button* btnWareHouseLevelUp = nullptr;
    engine::Label* txtStorageLevel = nullptr;
    engine::Label* txtWarehHouseLevel = nullptr;
    engine::Label* txtStoragePrice = nullptr;
    engine::Label* txtWareHousePrice = nullptr;
    engine::Label* txtStorageAdds = nullptr;  // what the step adds to the income
    engine::Label* txtWareHouseAdds = nullptr;
    engine::Button* btnLevelUpStep = nullptr;
    engine::Label* txtLevelUpStep = nullptr;

    // Opens panel 2, 3, 4 or 5; any other id does nothing.
    void StaticBtnCallBack(int id);
    void InitUpgradeButtons();
    void UpdateLevelUpStorageButton();
    void UpdateLevelUpWarehouseButton();
    // x1, x10, max, x1, ...: every level-up button then buys and prices that many levels.
    void NextLevelUpStep();
    // Every level-up button's offer afresh, the floors' and the two stations': what one
    // station's level adds depends on the others' levels, and max on the cash.
    void ShowLevelUpOffers();

    // A world that ends frees its objects without OnDestroy.
    ~PanelStart() override { OnDestroy(); }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void UpdateButton(engine::Button* button, engine::Label* level, engine::Label* price, engine::Label* adds,
                      IdleItemData* station);
    static inline PanelStart* instance = nullptr;
};
