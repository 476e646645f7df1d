#pragma once
// One slot of the key-and-chest board: the closed and opening chest, the revealed gems
// and their amount, and the video badge shown while no key is left.
#include "engine/behaviour.h"
#include "engine/component.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

class ButtonReward final : public engine::Cloneable<ButtonReward, engine::Behaviour> {
  public:
    // Found by name in the slot's own copy.
    engine::Node* imgLocked = nullptr;
    engine::Node* imgUnLocked = nullptr;
    engine::Node* coinImage = nullptr;
    engine::Node* buckImage = nullptr;
    engine::Label* lblAMount = nullptr;
    engine::Node* imgAdIcon = nullptr;
    engine::Node* slotPicture = nullptr;  // carries the slot's button picture

    void FindParts();
    // Pause two seconds, shrink a little and grow back, for as long as the slot lives.
    void StartBreathing();

    void Awake() override { FindParts(); }

  private:
    engine::Task Breathe();
};
