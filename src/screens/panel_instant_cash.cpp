/*
 * Builds the list of instant cash offers when the panel opens. Awake finds the container, the row
 * template and the close button by their declared paths. Start then copies the template once per
 * offer, places the copy in the container and hands it its own data with the reward already worked
 * out.
 */
#include "screens/panel_instant_cash.h"

#include <string>

#include "engine/node.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "kit/panel_parts.h"
#include "screens/instant_cash_item.h"
#include "screens/panel_parts/instant_cash.h"

void PanelInstantCash::Awake() {
    const engine::Node& root = GetNode();
    container = InstantCashParts::container.In(root);
    rowTemplate = InstantCashParts::RowTemplate.In(root);
    btnCross = InstantCashParts::btnCross.In(root);
}

void PanelInstantCash::Start() {
    if (btnCross) btnCross->AddListener([this] { panel_parts::Close(*this); });
    panel_parts::WireBackdrop(GetNode(), InstantCashParts::BtnCrossBack, InstantCashParts::btnCross);
    if (!container || !rowTemplate) return;
    // Centres the column on the container's origin: with 3 offers, top is 190 * 2 / 2 = 190 and
    // the rows stand at 190, 0 and -190.
    const float top = RowPitch * static_cast<float>(instantCashItemDatas.size() - 1) / 2;
    for (std::size_t i = 0; i < instantCashItemDatas.size(); ++i) {
        // Works on a copy, so calculating the reward leaves the panel's own list as the template
        // set it.
        InstantCashItemData data = instantCashItemDatas[i];
        data.CalculateRewardValue();
        engine::Node& row = GetWorld()->Instantiate(*rowTemplate, container);
        row.SetName(InstantCashParts::Offer.Name(static_cast<int>(i)));
        row.rect.anchoredPosition = {0, top - RowPitch * static_cast<float>(i)};
        row.SetActive(true);
        if (auto* item = row.GetComponent<InstantCashItem>()) item->init(std::move(data), static_cast<int>(i));
    }
}
