/*
 * Scales each listed effect by this node's x scale on every update. Start must run first, since it
 * records the starting scales and Update covers only effects that have one. Clone turns the effect
 * pointers into paths below the node's parent, and the copy's Start resolves them in its new
 * model.
 */
#include "effects/scale_character_effect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/node.h"

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value but has a floor, so numbers near zero can still
    // match; near 1 it is about 0.000001.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8);
    return std::fabs(b - a) < tolerance;
}

namespace {

// The path of `node` below `ancestor` ("a/b"), or empty when it is not below it.
std::string PathBelow(const engine::Node& ancestor, const engine::Node& node) {
    std::string path;
    for (const engine::Node* n = &node; n; n = n->Parent()) {
        if (n == &ancestor) return path;
        path = path.empty() ? n->Name() : n->Name() + "/" + path;
    }
    return {};
}

}  // namespace

std::unique_ptr<engine::Component> ScaleCharacterEffect::Clone() const {
    auto copy = std::make_unique<ScaleCharacterEffect>(*this);
    copy->effectPaths_.clear();
    const engine::Node* parent = GetNode().Parent();
    // An empty path holds the place of an effect that is null or outside the parent, so paths and
    // effects keep the same indexes.
    for (const engine::Node* effect : allEffect)
        copy->effectPaths_.push_back(parent && effect ? PathBelow(*parent, *effect) : std::string{});
    return copy;
}

void ScaleCharacterEffect::Start() {
    if (const engine::Node* parent = GetNode().Parent())
        for (std::size_t i = 0; i < std::min(allEffect.size(), effectPaths_.size()); ++i)
            if (!effectPaths_[i].empty()) allEffect[i] = parent->Find(effectPaths_[i]);
    effectPaths_.clear();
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
        // Working from the recorded scale keeps factors from piling up: a start of 2 at s 0.5
        // stays 1 on every frame.
        const engine::Vec3 start = allEffectScales[i];
        effect->transform.localScale =
            Approximately(s, 1) ? start : engine::Vec3{start.x * s, start.y * s, start.z * s};
    }
    characterScaleX = 1;
}
