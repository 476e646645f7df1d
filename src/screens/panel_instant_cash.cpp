/*
 * Builds one row per offer under the container when the panel starts, each with its reward worked
 * out at that moment, and closes on the cross.
 */
#include "screens/panel_instant_cash.h"

#include <string>

#include "engine/node.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "kit/panel_parts.h"
#include "screens/instant_cash_item.h"

void PanelInstantCash::Awake() {
    const engine::Node& root = GetNode();
    container = root.FindDeep("container");
    rowTemplate = root.FindDeep("RowTemplate");
    btnCross = panel_parts::Find<engine::Button>(root, "btnCross");
}

void PanelInstantCash::Start() {
    if (btnCross) btnCross->AddListener([this] { panel_parts::Close(*this); });
    if (!container || !rowTemplate) return;
    // Centres the column on the container's origin: three offers sit at 190, 0 and -190.
    const float top = RowPitch * static_cast<float>(instantCashItemDatas.size() - 1) / 2;
    for (std::size_t i = 0; i < instantCashItemDatas.size(); ++i) {
        // The reward is calculated on a copy, which then moves into the row, so the panel's own
        // list stays as it was set.
        InstantCashItemData data = instantCashItemDatas[i];
        data.CalculateRewardValue();
        engine::Node& row = GetWorld()->Instantiate(*rowTemplate, container);
        row.SetName("Offer" + std::to_string(i));
        row.rect.anchoredPosition = {0, top - RowPitch * static_cast<float>(i)};
        row.SetActive(true);
        if (auto* item = row.GetComponent<InstantCashItem>()) item->init(std::move(data), static_cast<int>(i));
    }
}
