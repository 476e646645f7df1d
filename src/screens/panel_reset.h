#pragma once
// Asks before the shaft starts again: the income's multiplier now and after the reset,
// what the reset takes and what it leaves. Start again hands the reset to the owner of the
// running game, which stores it and builds the playfield anew.
#include <string>

#include "engine/component.h"

class PanelReset final : public engine::Cloneable<PanelReset> {
  public:
    void Start() override;

    // "Income x1.00 now, x1.85 after the reset".
    static std::string MultiplierText(double now, double after);
};
