#pragma once
// The worker-house panel (panel 2): five figures of the worker-house item as rows, with
// left and right buttons stepping through the worker-house items.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/ui.h"

class IdleItemData;

class PanelLevelUp final : public engine::Cloneable<PanelLevelUp> {
  public:
    // Found in the copy by name.
    engine::Node* ImgWorkPropertesHolderHolder = nullptr;
    const engine::Node* rowTemplate = nullptr;  // an ImgWorkerProperties
    engine::Label* LblPanelName = nullptr;
    engine::Label* LblUpdatePrice = nullptr;
    engine::Button* BtnLeft = nullptr;
    engine::Button* BtnRight = nullptr;
    engine::Button* BtnCross = nullptr;
    engine::Button* BtnCrossBack = nullptr;
    engine::Button* BtnUpdate = nullptr;

    std::vector<std::shared_ptr<IdleItemData>> itemIdleData;
    std::shared_ptr<IdleItemData> SelectedIdleItem;
    int currentLoadItemNo = 0;
    int minorCount = 0;
    int walkingSpeed = 0;

    // Loads the worker-house item at `index` and adds its level table to the sums.
    void LoadItem(int index);
    void BtnLeftCallBack();
    void BtnRightCallBack();
    void CrossCallBack();

    void Awake() override;
    void Start() override;

  private:
    void ShowTitle();
    void BuildRows();
};
