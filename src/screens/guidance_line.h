#pragma once
// Two short lines under the resource bar once the guide's steps are over: the next goal
// ("Unlock floor 6: 12.3K") and the station that holds the income down, with why.
#include "engine/behaviour.h"
#include "engine/ui.h"

class GuidanceLine final : public engine::Cloneable<GuidanceLine, engine::Behaviour> {
  public:
    engine::Node* plate = nullptr;  // shown only while there is something to tell
    engine::Label* goal = nullptr;
    engine::Label* heldBack = nullptr;

    void Start() override;
    void Refresh();
};
