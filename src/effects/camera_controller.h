#pragma once
// A held touch drags the camera vertically, heavily smoothed, and never past its limits.
#include <limits>

#include "engine/component.h"
#include "engine/math.h"

class CameraController final : public engine::Component {
  public:
    float REFRESH_TIME = 0.1f;
    engine::Vec3 touchStartPos{};
    float refreshDelta = 0;
    float smoothingTime = 10;
    // How far the camera may go, in layout units; unlimited unless the scene sets them.
    float minY = -std::numeric_limits<float>::infinity();
    float maxY = std::numeric_limits<float>::infinity();

    void Update(float dt) override;
    bool HasFrameWork() const override;  // only while the pointer is held
};
