#pragma once
// On a creature's model: forwards a tap to the floor that owns the creature.
#include "engine/component.h"

class ContentItem;

class DragonClicker final : public engine::Cloneable<DragonClicker> {
  public:
    ContentItem* mycontentitem = nullptr;

    void OnTap();
    void Awake() override;  // finds its floor and hooks the node's Clickable
};
