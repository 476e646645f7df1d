#pragma once
// Picks the camera's field of view from the device's physical size and shape.
#include "effects/enum_device_type.h"
#include "engine/component.h"

class Camera;

class CameraManagement final : public engine::Component {
  public:
    Camera* _camera = nullptr;
    float fov = 70;

    void Start() override;

    // From the screen's pixel size (platform::Screen) and its dpi (ScreenDpi).
    static float DeviceDiagonalSizeInInches();
    static ENUM_Device_Type GetDeviceType();
    // The same rule for given figures.
    static float DeviceDiagonalSizeInInches(float width, float height, float dpi);
    static ENUM_Device_Type GetDeviceType(float width, float height, float dpi);
    static float FieldOfViewFor(ENUM_Device_Type type);
};
