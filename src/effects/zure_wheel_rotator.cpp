#include "effects/zure_wheel_rotator.h"

#include <cmath>

#include "engine/node.h"

void ZureWheelRotator::Update(float dt) {
    if (!rotate) return;
    for (engine::Node* wheel : wheels) {
        if (!wheel) continue;
        // Kept within one turn so hours of spinning lose no float precision.
        wheel->transform.localEuler.x = std::fmod(wheel->transform.localEuler.x + dt * rotationSpeed, 360.0f);
    }
}
