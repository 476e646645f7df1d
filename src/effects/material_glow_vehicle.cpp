#include "effects/material_glow_vehicle.h"

#include "effects/emission.h"
#include "engine/lifetime.h"
#include "engine/node.h"

void MaterialGlowVehicle::Start() {
    // Without lights there is no base colour to read, and nothing to light.
    if (lightObject.empty() || !lightObject.front()) return;
    const Material* first = MaterialOf(*lightObject.front());
    if (!first) return;
    Vec4 base = first->GetColor(EmissionColor);
    base.w = 0;
    StartCoroutine(Cycle(base), "Cycle");
}

engine::Task MaterialGlowVehicle::Cycle(Vec4 base) {
    for (;;) {
        for (int i = MaxIntensity; i >= MinIntensity; --i) {
            co_await engine::WaitSeconds{lightDelay};
            SetAll(base, i);
        }
        for (int i = MinIntensity; i <= MaxIntensity; ++i) {
            co_await engine::WaitSeconds{lightDelay};
            SetAll(base, i);
        }
    }
}

void MaterialGlowVehicle::SetAll(Vec4 base, int intensity) {
    for (engine::Node* light : lightObject)
        if (light && !light->IsDestroyed()) SetEmission(*light, base, intensity);
}
