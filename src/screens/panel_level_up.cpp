#include "screens/panel_level_up.h"

#include <string>
#include <utility>

#include "core/enums.h"
#include "core/number_notation.h"
#include "engine/node.h"
#include "engine/world.h"
#include "kit/panel_parts.h"
#include "model/idle_item_data.h"
#include "screens/img_worker_properties.h"
#include "screens/panel_parts/level_up.h"
#include "store/idle_item_level_up.h"
#include "store/idle_my_item.h"

void PanelLevelUp::Awake() {
    const engine::Node& root = GetNode();
    ImgWorkPropertesHolderHolder = LevelUpParts::Properties.In(root);
    rowTemplate = LevelUpParts::RowTemplate.In(root);
    LblPanelName = LevelUpParts::LblPanelName.In(root);
    LblUpdatePrice = LevelUpParts::LblUpdatePrice.In(root);
    BtnLeft = LevelUpParts::BtnLeft.In(root);
    BtnRight = LevelUpParts::BtnRight.In(root);
    BtnCross = LevelUpParts::BtnCross.In(root);
    BtnCrossBack = LevelUpParts::BtnCrossBack.In(root);
    BtnUpdate = LevelUpParts::BtnUpdate.In(root);
}

void PanelLevelUp::Start() {
    LoadItem(0);
    ShowTitle();
    BuildRows();
    if (BtnLeft) BtnLeft->AddListener([this] { BtnLeftCallBack(); });
    if (BtnRight) BtnRight->AddListener([this] { BtnRightCallBack(); });
    if (BtnCross) BtnCross->AddListener([this] { CrossCallBack(); });
    if (BtnCrossBack) BtnCrossBack->AddListener([this] { CrossCallBack(); });
    // The upgrade button is shown but has no action.
}

void PanelLevelUp::LoadItem(int index) {
    itemIdleData = IdleItemData::GetAllIdleItemForType(static_cast<int>(type::typeWarehouse));
    // A game without a worker house shows an empty panel rather than reading past the list.
    if (itemIdleData.empty()) return;
    currentLoadItemNo = index;
    SelectedIdleItem = itemIdleData[static_cast<std::size_t>(index)];
    for (const auto& row : SelectedIdleItem->allItemLevelUp) {
        minorCount += row->miner_count;
        walkingSpeed += row->walking_speed;
    }
    if (LblUpdatePrice) LblUpdatePrice->text = "200a";
}

void PanelLevelUp::BtnLeftCallBack() {
    if (itemIdleData.empty()) return;
    const int last = static_cast<int>(itemIdleData.size()) - 1;
    LoadItem(currentLoadItemNo == 0 ? last : currentLoadItemNo - 1);
}

void PanelLevelUp::BtnRightCallBack() {
    if (itemIdleData.empty()) return;
    const int last = static_cast<int>(itemIdleData.size()) - 1;
    LoadItem(currentLoadItemNo == last ? 0 : currentLoadItemNo + 1);
}

void PanelLevelUp::CrossCallBack() { panel_parts::Close(*this); }

void PanelLevelUp::ShowTitle() {
    if (!SelectedIdleItem || !LblPanelName) return;
    LblPanelName->text = "Worker House Level " + std::to_string(SelectedIdleItem->myItem->item_my_level);
}

void PanelLevelUp::BuildRows() {
    if (!SelectedIdleItem || !ImgWorkPropertesHolderHolder || !rowTemplate) return;
    engine::World& world = *GetWorld();
    while (!ImgWorkPropertesHolderHolder->Children().empty())
        world.Destroy(*ImgWorkPropertesHolderHolder->Children().front());

    const IdleItemData& item = *SelectedIdleItem;
    const int level = item.myItem->item_my_level;
    const std::pair<const char*, std::string> rows[] = {
        {"Minning Speed", ShowAmountInFull(item.GetMiningSpeed(level))},
        {"Work Capacity", ShowAmountInFull(item.GetWorkerCapacity(level))},
        {"Walking Speed", std::to_string(walkingSpeed)},
        {"Extraction Speed", ShowAmountInFull(item.GetTotalExtraction(level))},
        {"Minor Count", std::to_string(minorCount)},
    };
    // One row below the other, each as tall as the template.
    const float rowHeight = rowTemplate->rect.sizeDelta.y;
    int number = 0;
    for (const auto& [title, value] : rows) {
        engine::Node& row = world.Instantiate(*rowTemplate, ImgWorkPropertesHolderHolder);
        row.SetName(LevelUpParts::Row.Name(number));
        row.rect.anchoredPosition.y = -rowHeight * static_cast<float>(number);
        row.SetActive(true);
        if (auto* properties = row.GetComponent<ImgWorkerProperties>()) properties->SetValues(title, value, "");
        ++number;
    }
}
