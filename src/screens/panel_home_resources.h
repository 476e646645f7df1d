#pragma once
// The bar at the top of the playfield: cash, gems and income per second, the boost
// marker, and the buttons of the side activities with the jackpot button's cycle.
#include <string>
#include <vector>

#include "core/big_number.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/ui.h"

class PanelHomeResources final : public engine::Behaviour {
  public:
    static PanelHomeResources* SharedManager() { return instance; }

    // Found by name below the bar's node when the scene has not set them.
    engine::Label* txtCash = nullptr;
    engine::Label* txtBucks = nullptr;
    engine::Label* txtIdleCash = nullptr;
    engine::Label* txtIdleCashBoosted = nullptr;
    engine::Label* txtIdleCashDoubleTimer = nullptr;
    engine::Button* AdBoost = nullptr;
    engine::Button* BtnPgBoard = nullptr;
    engine::Button* BtnWizard = nullptr;
    engine::Button* btn100x = nullptr;         // may be absent
    engine::Button* btnInstantCash = nullptr;  // may be absent
    engine::Button* BtnSettings = nullptr;     // the gear; may be absent
    engine::Button* btnReset = nullptr;        // may be absent

    engine::Vec3 WizardPosition{};
    BigNumber arrIdleCash = ZeroAmount();

    void UpdateResourceBar();
    void CHeckAllButtonActivation();
    void UpdateTimer(const std::string& time);
    void Switch100x(bool on);
    void SwitchBoost4H(bool on);

    // A world that ends frees its objects without OnDestroy.
    ~PanelHomeResources() override { OnDestroy(); }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void FindParts();
    void ShowHundredfoldCooldown();
    std::string hundredfoldCaption_;
    void WireButtons();
    void HideWizard();
    void ShowWizard();
    static inline PanelHomeResources* instance = nullptr;
};
