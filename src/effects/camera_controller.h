#pragma once
// A held touch drags the camera vertically, heavily smoothed.
#include "engine/component.h"
#include "engine/math.h"

class CameraController final : public engine::Component {
  public:
    float REFRESH_TIME = 0.1f;
    engine::Vec3 touchStartPos{};
    float refreshDelta = 0;
    float smoothingTime = 10;

    void Update(float dt) override;
};
