#pragma once
// A flip-book shadow: the projector shows the next frame fps times a second.
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/clock.h"

class Projector;

class AnimateProjector final : public engine::Cloneable<AnimateProjector, engine::Behaviour> {
  public:
    float fps = 30;
    std::vector<std::string> frames;
    int FrameIndex = 0;
    Projector* projector = nullptr;

    void Start() override;
    // The frame follows the game time since the start; only the picture depends on it.
    void Update(float dt) override;
    bool DrawingOnly() const override { return true; }

  private:
    void Show(std::int64_t frame);
    engine::Periods steps_;
    std::int64_t shown_ = -1;
};
