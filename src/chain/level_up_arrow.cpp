/*
 * Sets a purchase button's look from two independent facts, so an arrow can point at a button that
 * is still grey; a null button or arrow is skipped.
 */
#include "chain/level_up_arrow.h"

#include "core/enums.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "model/idle_item_data.h"
#include "model/idle_resources.h"

void level_up_arrow::Refresh(const BigNumber& price, engine::Button* button, engine::Node* arrow, bool pointed) {
    const bool affordable =
        IdleResources::getInstance().checkResourceAvailable(static_cast<int>(ResourceIndex::cashIndex), price, false);
    if (arrow) arrow->SetActive(pointed);
    if (button)
        button->tint =
            affordable ? engine::Color::FromBytes(255, 255, 255, 255) : engine::Color::FromBytes(142, 142, 142, 255);
}

void level_up_arrow::Refresh(const IdleItemData& station, engine::Button* button, engine::Node* arrow, bool pointed) {
    // Prices exactly one level, even when the player's level-up step is larger.
    Refresh(station.GetLevelUpPrice(1), button, arrow, pointed);
}
