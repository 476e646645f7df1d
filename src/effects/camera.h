#pragma once
// The playfield camera. Its field of view becomes the front end's zoom of the playfield.
#include "engine/component.h"

class Camera final : public engine::Component {
  public:
    float fieldOfView = 70;
};
