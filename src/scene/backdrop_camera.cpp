/*
 * Gives the background node its camera, camera management and drag controller, and bounds the
 * drag's vertical range to 48 units either way.
 */
#include "scene/backdrop_camera.h"

#include "effects/camera.h"
#include "effects/camera_controller.h"
#include "effects/camera_management.h"
#include "engine/node.h"

namespace playfield {

void PlaceBackdropCamera(engine::Node& background) {
    background.AddComponent<Camera>();
    background.AddComponent<CameraManagement>();
    auto& drag = background.AddComponent<CameraController>();
    drag.minY = -kCameraLean;
    drag.maxY = kCameraLean;
}

}  // namespace playfield
