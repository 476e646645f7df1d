#pragma once
// Bursts shown when the storage or the warehouse gains a level.
#include "engine/behaviour.h"
#include "engine/math.h"

class EffectGenerator final : public engine::Behaviour {
  public:
    static EffectGenerator* Instance() { return instance; }

    engine::Node* evolveEffect = nullptr;  // templates
    engine::Node* cellUnlockEffect = nullptr;
    engine::Node* ground = nullptr;  // optional parent of bursts

    // Skipped while a previous burst still exists; a burst lasts three seconds.
    void EvolveEffect(engine::Vec3 position, engine::Vec3 childScale);
    void CellUnlockEffect(engine::Vec3 position, engine::Vec3 rotation);

    // A world that ends frees its objects without OnDestroy.
    ~EffectGenerator() override { OnDestroy(); }
    void Awake() override;  // a second generator removes itself
    void OnDestroy() override;

  private:
    static inline EffectGenerator* instance = nullptr;
};
