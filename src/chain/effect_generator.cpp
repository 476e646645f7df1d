/*
 * Copies an effect template, places the copy under a common parent and schedules its removal, so
 * callers only pass a position and never clean up. A template that is not set makes the call do
 * nothing.
 */
#include "chain/effect_generator.h"

#include "engine/node.h"
#include "engine/world.h"

void EffectGenerator::Awake() {
    if (!instance) {
        instance = this;
        return;
    }
    if (instance != this) GetWorld()->Destroy(GetNode());
}

void EffectGenerator::OnDestroy() {
    // The test keeps a surplus generator, which removes itself in Awake, from clearing the first
    // one's registration.
    if (instance == this) instance = nullptr;
}

engine::Node& EffectGenerator::BurstParent() {
    engine::Node* ground = ground_.Get();
    return ground && !ground->IsDestroyed() ? *ground : GetNode();
}

void EffectGenerator::EvolveEffect(engine::Vec3 position, engine::Vec3 childScale) {
    if (!evolveEffect) return;
    if (engine::Node* previous = evolving_.Get(); previous && !previous->IsDestroyed()) return;
    engine::Node& burst = GetWorld()->Instantiate(*evolveEffect, &BurstParent());
    evolving_ = engine::Weak<engine::Node>(&burst);
    burst.SetActive(true);
    burst.transform.localPosition = position;
    burst.transform.localEuler = {};
    // Scales the first child alone; the burst's own node keeps the scale of its template.
    if (!burst.Children().empty()) burst.Children().front()->transform.localScale = childScale;
    GetWorld()->Destroy(burst, 3);
}

void EffectGenerator::CellUnlockEffect(engine::Vec3 position, engine::Vec3 rotation) {
    if (!cellUnlockEffect) return;
    engine::Node& burst = GetWorld()->Instantiate(*cellUnlockEffect, &BurstParent());
    burst.SetActive(true);
    burst.transform.localPosition = position;
    burst.transform.localEuler = rotation;
    GetWorld()->Destroy(burst, 3);
}
