#pragma once
// Bursts shown when the storage or the warehouse gains a level.
#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/math.h"

class EffectGenerator final : public engine::Behaviour {
  public:
    static EffectGenerator* Instance() { return instance; }

    engine::Node* evolveEffect = nullptr;  // templates
    engine::Node* cellUnlockEffect = nullptr;
    // The parent of bursts, in the scene (this object outlives it); its own node when
    // none is set or the scene has gone. Positions are in the parent's space.
    void SetGround(engine::Node* ground) { ground_ = engine::Weak<engine::Node>(ground); }
    engine::Node* Ground() const { return ground_.Get(); }

    // Skipped while a previous burst still exists; a burst lasts three seconds.
    void EvolveEffect(engine::Vec3 position, engine::Vec3 childScale);
    void CellUnlockEffect(engine::Vec3 position, engine::Vec3 rotation);

    // A world that ends frees its objects without OnDestroy.
    ~EffectGenerator() override { OnDestroy(); }
    void Awake() override;  // a second generator removes itself
    void OnDestroy() override;

  private:
    engine::Node& BurstParent();

    static inline EffectGenerator* instance = nullptr;
    engine::Weak<engine::Node> ground_;
    engine::Weak<engine::Node> evolving_;  // the burst under way
};
