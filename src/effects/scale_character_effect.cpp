#include "effects/scale_character_effect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/node.h"

bool Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8);
    return std::fabs(b - a) < tolerance;
}

void ScaleCharacterEffect::Start() {
    characterScale = GetNode().transform.localScale;
    allEffectScales.clear();
    for (engine::Node* effect : allEffect)
        allEffectScales.push_back(effect ? effect->transform.localScale : engine::Vec3{1, 1, 1});
}

void ScaleCharacterEffect::Update(float) {
    const float s = GetNode().transform.localScale.x;
    const std::size_t count = std::min(allEffect.size(), allEffectScales.size());
    for (std::size_t i = 0; i < count; ++i) {
        engine::Node* effect = allEffect[i];
        if (!effect) continue;
        const engine::Vec3 start = allEffectScales[i];
        effect->transform.localScale =
            Approximately(s, 1) ? start : engine::Vec3{start.x * s, start.y * s, start.z * s};
    }
    characterScaleX = 1;
}
