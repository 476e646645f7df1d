#pragma once
// The guided tutorial is the hub's tutorial index, advanced by the playfield objects
// themselves; this object only keeps the stored stage point, which the running tutorial
// does not depend on.
#include "engine/component.h"

enum class TutorialStages {
    UnlockCell = 0,
    NewDragon = 1,
    GenerateCoin = 2,
    Elevator = 3,
    Cart = 4,
    DragonLevelUp = 5,
    End = 0
};

class TutorialManager final : public engine::Component {
  public:
    static TutorialManager* SharedManager() { return instance; }

    int stagePoint = 0;
    TutorialStages stages = TutorialStages::UnlockCell;

    void InitStage();

    // A world that ends frees its objects without OnDestroy.
    ~TutorialManager() override { OnDestroy(); }
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline TutorialManager* instance = nullptr;
};
