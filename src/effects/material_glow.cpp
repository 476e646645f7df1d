/*
 * Start matches the node's name against a table of prefixes and keeps that row's colour, top level
 * and delay; with no match the steps are not started and Update returns early. Otherwise Update
 * turns the elapsed steps into a rising and falling intensity for SetEmission.
 */
#include "effects/material_glow.h"

#include <string_view>

#include "effects/emission.h"
#include "engine/node.h"
#include "engine/world.h"

void MaterialGlow::Start() {
    struct Row {
        std::string_view prefix;
        Vec4 base;
        int topStep;
        float delay;
    };
    // The table is built on each Start so that it takes the delays as they are set on this
    // component.
    const Row rows[] = {
        {"2862", {0, 0.1277957f, 0.1857496f, 0}, 8, lightDelay2862},
        {"2829", {1, 1, 1, 0}, 1, lightDelay2829},
        {"2348", {1, 1, 1, 0}, 1, lightDelay2348},
        {"2406", {0.015625f, 0.015625f, 0.015625f, 0}, 6, lightDelay2406},
        {"2857", {0.0627451f, 0.0627451f, 0.0627451f, 0}, 4, lightDelay2857},
        {"2822", {0.1872549f, 0.1872549f, 0.1872549f, 0}, 2, lightDelay2822},
        {"2869", {0.09362745f, 0.09362745f, 0.09362745f, 0}, 3, lightDelay2869},
    };
    const std::string& name = GetNode().Name();
    engine::Node& target = lightMaterial ? *lightMaterial : GetNode();
    for (const Row& row : rows) {
        if (name.starts_with(row.prefix)) {
            target_ = engine::Weak<engine::Node>(&target);
            base_ = row.base;
            topStep_ = row.topStep;
            steps_ = engine::Periods(GetWorld()->Clock().Time(), row.delay);
            return;
        }
    }
}

void MaterialGlow::Update(float) {
    if (!steps_.Running()) return;
    const std::int64_t step = steps_.At(GetWorld()->Clock().Time());
    if (step == shown_) return;
    shown_ = step;
    // The target may be another object; stop quietly when it goes first.
    engine::Node* target = target_.Get();
    // Clearing the steps makes the Running check end later updates at once.
    if (!target) {
        steps_ = {};
        return;
    }
    // Up from 0 to the top and down again, each end held for two steps.
    const std::int64_t cycle = 2 * (topStep_ + 1);
    // With topStep_ 2 the cycle is 6, and steps 1 to 6 give the intensities 0, 1, 2, 2, 1, 0.
    const auto at = static_cast<int>((step - 1) % cycle);
    SetEmission(*target, base_, at <= topStep_ ? at : 2 * topStep_ + 1 - at);
}

std::unique_ptr<engine::Component> MaterialGlow::Clone() const {
    auto copy = std::make_unique<MaterialGlow>(*this);
    copy->lightMaterial = nullptr;
    return copy;
}
