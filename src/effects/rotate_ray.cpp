/*
 * Turns the node by 3 degrees per update, whatever the frame time.
 */
#include "effects/rotate_ray.h"

#include <cmath>

#include "engine/node.h"

void RotateRay::Update(float) {
    auto& z = GetNode().transform.localEuler.z;
    z = std::fmod(z - 3.0f, 360.0f);
}
