#include "effects/material_glow.h"

#include <string_view>

#include "effects/emission.h"
#include "engine/node.h"

void MaterialGlow::Start() {
    struct Row {
        std::string_view prefix;
        Vec4 base;
        int topStep;
        float delay;
    };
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
            StartCoroutine(Pulse(target, row.base, row.topStep, row.delay), "Pulse");
            return;
        }
    }
}

engine::Task MaterialGlow::Pulse(engine::Node& target, Vec4 base, int topStep, float delay) {
    // The target may be another object; stop quietly when it goes first.
    const engine::Weak<engine::Node> alive(&target);
    for (;;) {
        for (int i = 0; i <= topStep; ++i) {
            co_await engine::WaitSeconds{delay};
            if (!alive) co_return;
            SetEmission(target, base, i);
        }
        for (int i = topStep; i >= 0; --i) {
            co_await engine::WaitSeconds{delay};
            if (!alive) co_return;
            SetEmission(target, base, i);
        }
    }
}

std::unique_ptr<engine::Component> MaterialGlow::Clone() const {
    auto copy = std::make_unique<MaterialGlow>(*this);
    copy->lightMaterial = nullptr;
    return copy;
}
