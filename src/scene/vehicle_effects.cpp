#include "scene/vehicle_effects.h"

#include "chain/idle_game_elevator_manager.h"
#include "chain/top_cell_manager.h"
#include "effects/material_glow_vehicle.h"
#include "effects/material_renderer.h"
#include "effects/zure_wheel_rotator.h"
#include "kit/node_kit.h"

namespace playfield {

using namespace node_kit;

namespace {

// A warm lamp: at the glow's top intensity of 60 it reaches (0.96, 0.78, 0.36).
constexpr Vec4 kLampBase{0.016f, 0.013f, 0.006f, 0};

// A lamp of `size` at `position` whose glow the vehicle on `vehicle` fades out and in.
void Lamp(engine::Node& vehicle, engine::Node& parent, engine::Vec2 position, float size) {
    engine::Node& lamp = Box(parent, "Lamp", position, {size, size});
    lamp.AddComponent<MaterialRenderer>().material.SetColor("_EmissionColor", kLampBase);
    Picture(Box(lamp, "Bulb", {0, 0}, {size / 3, size / 3}), "circle", engine::Color::FromBytes(255, 236, 170));
    vehicle.AddComponent<MaterialGlowVehicle>().lightObject = {&lamp};
}

}  // namespace

void PlaceElevatorLamp(IdleGameElevatorManager& elevator) {
    engine::Node& cabin = *elevator.movingRect;
    Lamp(cabin, cabin, {-58, 62}, 56);
}

void PlaceCartLampAndWheels(TopCellManager& top) {
    engine::Node* model = top.cartPair ? top.cartPair->Child("CartModel") : nullptr;
    if (!model) return;
    Lamp(*top.cart, *model, {56, 30}, 44);
    auto& wheels = model->AddComponent<ZureWheelRotator>();
    for (float x : {-28.0f, 28.0f}) {
        engine::Node& wheel = Box(*model, x < 0 ? "WheelBack" : "WheelFront", {x, -29}, {34, 34});
        Picture(wheel, "wheel");
        wheels.wheels.push_back(&wheel);
    }
    wheels.StopRotation();  // the cart stands until it first drives
    top.cartWheels = &wheels;
}

}  // namespace playfield
