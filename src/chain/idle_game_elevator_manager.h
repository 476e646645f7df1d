#pragma once
// The elevator: visits the unlocked floors in order from the first, takes what their
// boxes hold up to its capacity and pours it into the storage at the top. One trip per
// tap below the storage's automation level, without end from it on.
#include <memory>
#include <string>
#include <vector>

#include "core/big_number.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/ui.h"
#include "model/trip_times.h"

class IdleItemData;
class ProgressBar;

enum class ElevatorStates { Idle = 0, MoveToTarget = 1, Returning = 2, Loading = 3, Unloading = 4 };

class IdleGameElevatorManager final : public engine::Behaviour {
  public:
    static IdleGameElevatorManager* SharedManager() { return instance; }

    std::shared_ptr<IdleItemData> myItemData;
    BigNumber capacity = ZeroAmount();
    BigNumber currentAmount = ZeroAmount();
    float elevatorSpeed = 1;
    float loadingTime = static_cast<float>(trip_times::Elevator{}.stop);
    float unloadingTime = static_cast<float>(trip_times::Elevator{}.unload);
    float TopCellPos = -3480;
    float basePos = -3650;
    float baseStep = 220;
    int targetIndex = 1;
    float elevatorRotationSpeed = 1.5f;
    engine::Vec3 rotateBasketCoverFrom{0, 0, 0};
    engine::Vec3 rotateBasketCoverTo{0, 0, -135};
    bool rotateElevator = true;
    ElevatorStates myElevatorState = ElevatorStates::Idle;

    // Set by the scene.
    engine::Node* elevatorModel = nullptr;  // spun; carries the basket cover
    engine::Node* basketCover = nullptr;
    engine::Node* movingRect = nullptr;
    engine::Node* coinPile = nullptr;
    ProgressBar* progressBar = nullptr;
    engine::Node* tutorialArrow = nullptr;
    engine::Node* coinImage = nullptr;
    engine::Label* amountText = nullptr;
    engine::Node* cartManagerObj = nullptr;

    void Init();
    void SetMyData();
    void UpdateElevator();
    // A trip request; while a trip runs it starts nothing (the running trip goes on into
    // the automatic loop by itself when the storage's level allows).
    void DoMoveTarget();
    bool TripRunning() const { return IsRunning("DoMoveTarget"); }

    const BigNumber& CurrentAmount() const { return currentAmount; }
    void SetCurrentAmount(const BigNumber& value);
    // At quit: the load on board goes into the storage, to be kept.
    void PourLoadIntoStorage();
    // The load written into its label again (a new number notation).
    void ShowAmount();

    void ShowManager();
    void HideManager();
    void ShowTutorial();
    void ShowArrow();
    void HideArrow();
    void OpenCloseBasketCover(float x, float y, float z);

    // A world that ends frees its objects without OnDestroy.
    ~IdleGameElevatorManager() override { OnDestroy(); }
    // From the storage level where the elevator runs without taps.
    bool Automated() const;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;  // turns the model while it moves
    bool DrawingOnly() const override { return true; }
    void OnDestroy() override;

  private:
    engine::Task Trip();
    engine::Task MoveTo(float y);
    static inline IdleGameElevatorManager* instance = nullptr;
};
