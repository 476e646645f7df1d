#pragma once
// The player's statistics, opened from the settings panel: time played, cash earned in
// all, videos watched, floors unlocked, creatures owned and the first start.
#include <cstdint>
#include <string>

#include "engine/component.h"

class PanelStatistics final : public engine::Cloneable<PanelStatistics> {
  public:
    void Start() override;  // fills in the figures and wires the close buttons

    // "3d 04:05:06", or "04:05:06" under a day.
    static std::string Duration(std::int64_t seconds);
};
