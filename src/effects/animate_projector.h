#pragma once
// A flip-book shadow: the projector shows the next frame fps times a second.
#include <string>
#include <vector>

#include "engine/behaviour.h"

class Projector;

class AnimateProjector final : public engine::Cloneable<AnimateProjector, engine::Behaviour> {
  public:
    float fps = 30;
    std::vector<std::string> frames;
    int FrameIndex = 0;
    Projector* projector = nullptr;

    void Start() override;

  private:
    void NextFrame();
    engine::Task Play();
};
