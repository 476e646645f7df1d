#pragma once
// The plain message shown when the player cannot afford something (panel 8).
#include "engine/component.h"

class PanelAlert final : public engine::Cloneable<PanelAlert> {
  public:
    void BtnCrossCallBack();
    void Start() override;  // wires BtnCross, BtnOk and BtnCrossBack
};
