#pragma once
// The worker-house panel (panel 2): the warehouse and its cart as they work now, in rows:
// what the cart carries each trip (and at the next level), how long a trip takes, what it
// passes on a second, what the level-up buttons' step costs and adds to the income, and the
// floors' milestone levels. Every figure comes from the economy (model/income,
// model/level_up_count, model/trip_times); the panel only writes it.
#include <memory>

#include "engine/component.h"

class IdleItemData;

class PanelLevelUp final : public engine::Cloneable<PanelLevelUp> {
  public:
    void Start() override;

  private:
    void ShowTitle(const IdleItemData& warehouse);
    void BuildRows(const IdleItemData& warehouse);
};
