#pragma once
// Instant cash (panel 153): a list of offers, each paying a multiple of the income at
// once, for free, for a video or for gems.
#include <vector>

#include "engine/component.h"
#include "screens/instant_cash_item_data.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

class PanelInstantCash final : public engine::Cloneable<PanelInstantCash> {
  public:
    static constexpr float RowPitch = 190;

    std::vector<InstantCashItemData> instantCashItemDatas;  // set in the template
    // Found by name in the panel's copy.
    engine::Node* container = nullptr;
    engine::Node* rowTemplate = nullptr;
    engine::Button* btnCross = nullptr;

    void Awake() override;
    void Start() override;
};
