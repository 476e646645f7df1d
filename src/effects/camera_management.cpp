/*
 * Sorts the device into tablet or phone by its diagonal in inches and the ratio of its sides, then
 * gives the camera the matching field of view. The overloads without arguments pass the current
 * screen figures to those that take numbers, so both follow one rule.
 */
#include "effects/camera_management.h"

#include <algorithm>
#include <cmath>

#include "effects/camera.h"
#include "effects/screen_dpi.h"
#include "engine/log.h"
#include "engine/node.h"
#include "platform/screen.h"

float CameraManagement::DeviceDiagonalSizeInInches(float width, float height, float dpi) {
    // Without a usable density the diagonal is 0, which GetDeviceType then takes as a phone.
    if (dpi <= 0) return 0;
    const float w = width / dpi, h = height / dpi;
    return std::sqrt(w * w + h * h);
}

ENUM_Device_Type CameraManagement::GetDeviceType(float width, float height, float dpi) {
    const int longSide = static_cast<int>(std::max(width, height));
    const int shortSide = static_cast<int>(std::min(width, height));
    if (shortSide <= 0) return ENUM_Device_Type::Phone;
    const bool large = DeviceDiagonalSizeInInches(width, height, dpi) > 6.5f;
    // Integer division drops the remainder: 2048 by 1536 gives 1 and can be a tablet, 2400 by 1080
    // gives 2 and is a phone at any density.
    return large && longSide / shortSide < 2 ? ENUM_Device_Type::Tablet : ENUM_Device_Type::Phone;
}

float CameraManagement::DeviceDiagonalSizeInInches() {
    return DeviceDiagonalSizeInInches(platform::Screen::Width(), platform::Screen::Height(), ScreenDpi::Get());
}

ENUM_Device_Type CameraManagement::GetDeviceType() {
    return GetDeviceType(platform::Screen::Width(), platform::Screen::Height(), ScreenDpi::Get());
}

float CameraManagement::FieldOfViewFor(ENUM_Device_Type type) {
    return type == ENUM_Device_Type::Tablet ? 55.0f : 70.0f;
}

void CameraManagement::Start() {
    _camera = GetNode().GetComponent<Camera>();
    const ENUM_Device_Type type = GetDeviceType();
    engine::Debug::Log(type == ENUM_Device_Type::Tablet ? "Tablet" : "Phone");
    fov = FieldOfViewFor(type);
    if (_camera) _camera->fieldOfView = fov;
}
