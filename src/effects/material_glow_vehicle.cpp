#include "effects/material_glow_vehicle.h"

#include "effects/emission.h"
#include "engine/lifetime.h"
#include "engine/node.h"
#include "engine/world.h"

void MaterialGlowVehicle::Start() {
    // Without lights there is no base colour to read, and nothing to light.
    if (lightObject.empty() || !lightObject.front()) return;
    const Material* first = MaterialOf(*lightObject.front());
    if (!first) return;
    base_ = first->GetColor(EmissionColor);
    base_.w = 0;
    steps_ = engine::Periods(GetWorld()->Clock().Time(), lightDelay);
}

void MaterialGlowVehicle::Update(float) {
    if (!steps_.Running()) return;
    const std::int64_t step = steps_.At(GetWorld()->Clock().Time());
    if (step == shown_) return;
    shown_ = step;
    // Down from the top to the bottom and up again, each end held for two steps.
    constexpr int kLevels = MaxIntensity - MinIntensity + 1;
    const auto at = static_cast<int>((step - 1) % (2 * kLevels));
    SetAll(base_, at < kLevels ? MaxIntensity - at : MinIntensity + (at - kLevels));
}

void MaterialGlowVehicle::SetAll(Vec4 base, int intensity) {
    for (engine::Node* light : lightObject)
        if (light && !light->IsDestroyed()) SetEmission(*light, base, intensity);
}
