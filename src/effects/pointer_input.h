#pragma once
// The first touch (mouse button 0) as the front end saw it this frame, in screen pixels
// with y up. Headless it stays released.
#include "engine/math.h"

struct PointerInput {
    bool pressedThisFrame = false;
    bool held = false;
    engine::Vec3 position{};

    static PointerInput& Current();
};
