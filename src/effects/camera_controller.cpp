/*
 * Follows a held pointer and moves the node's local y part of the way to a target each frame,
 * within minY and maxY.
 */
#include "effects/camera_controller.h"

#include <algorithm>

#include "effects/pointer_input.h"
#include "engine/node.h"

void CameraController::Update(float dt) {
    const PointerInput& pointer = PointerInput::Current();
    if (pointer.pressedThisFrame) {
        touchStartPos = pointer.position;
        refreshDelta = 0;
    }
    if (!pointer.held) return;
    refreshDelta += dt;
    const engine::Vec3 m = pointer.position;
    const float s = touchStartPos.y;
    engine::Vec3& p = GetNode().transform.localPosition;
    if (refreshDelta >= REFRESH_TIME) {
        refreshDelta = 0;
        touchStartPos = m;
    }
    const float targetY = -((m.y - s) + p.y);
    // With smoothingTime 10 and a frame of 0.02 s the fraction is 0.002; a zero or negative time
    // gives 1, a jump straight to the target.
    const float fraction = smoothingTime > 0 ? std::clamp(dt / smoothingTime, 0.0f, 1.0f) : 1.0f;
    p.y = std::clamp(p.y + (targetY - p.y) * fraction, minY, maxY);
}

bool CameraController::HasFrameWork() const { return PointerInput::Current().held; }
