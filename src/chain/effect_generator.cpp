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
    if (instance == this) instance = nullptr;
}

void EffectGenerator::EvolveEffect(engine::Vec3 position, engine::Vec3 childScale) {
    if (!evolveEffect || !GetNode().Children().empty()) return;
    engine::Node& burst = GetWorld()->Instantiate(*evolveEffect, ground ? ground : &GetNode());
    burst.SetActive(true);
    burst.transform.localPosition = position;
    burst.transform.localEuler = {};
    if (!burst.Children().empty()) burst.Children().front()->transform.localScale = childScale;
    GetWorld()->Destroy(burst, 3);
}

void EffectGenerator::CellUnlockEffect(engine::Vec3 position, engine::Vec3 rotation) {
    if (!cellUnlockEffect) return;
    engine::Node& burst = GetWorld()->Instantiate(*cellUnlockEffect, &GetNode());
    burst.SetActive(true);
    burst.transform.localPosition = position;
    burst.transform.localEuler = rotation;
    GetWorld()->Destroy(burst, 3);
}
