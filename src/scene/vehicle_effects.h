#pragma once
// The vehicles' looks that the chain itself does not drive: a lamp on the elevator's cabin
// and on the cart that glow on and off, and the cart's two wheels, which turn while it
// drives.
class IdleGameElevatorManager;
class TopCellManager;

namespace playfield {

void PlaceElevatorLamp(IdleGameElevatorManager& elevator);
void PlaceCartLampAndWheels(TopCellManager& top);

}  // namespace playfield
