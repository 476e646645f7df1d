/*
 * Builds the column of floors from the catalogue and keeps two lists of them: one of all floors in
 * column order, one of the unlocked floors. Init copies a template for each station, hands the
 * copy its data, then places the ground and sets the scroll height from the number of floors.
 * SetItemNo numbers and positions the floors and only then initialises each, so data and index are
 * in place by that time.
 */
#include "chain/scroll_view_manager.h"

#include <string>

#include "chain/content_item.h"
#include "chain/floor_parts.h"
#include "core/enums.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/scroll_area.h"
#include "engine/world.h"
#include "model/idle_item_data.h"
#include "store/idle_item.h"
#include "store/idle_my_item.h"

void ScrollViewManager::Awake() {
    if (!instance) instance = this;
}

void ScrollViewManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ScrollViewManager::Init() {
    myActiveContents.clear();
    if (content && !floorTemplates.empty()) {
        for (const auto& data : IdleItemData::GetAllIdleItemForType(static_cast<int>(type::typeCell))) {
            // The first disabled station ends the column; stations after it get no floor either.
            if (data->itemInfo->item_disable != 0) break;
            // The draw comes from the floor's own seed, so a floor keeps its template as long as
            // the number of templates stays the same.
            const auto pick = ContentItem::LookOf(*data).Range(0, static_cast<int>(floorTemplates.size()));
            engine::Node& copy = GetWorld()->Instantiate(*floorTemplates[static_cast<std::size_t>(pick)], content);
            auto* floor = copy.GetComponent<ContentItem>();
            if (!floor) {
                GetWorld()->Destroy(copy);
                continue;
            }
            myContents.push_back(floor);
            if (laterFloorsAutomationLevel > 0 && data->itemInfo->item_order > 1)
                floor->automationLevel = laterFloorsAutomationLevel;
            floor->SetIdleItemData(data);
            copy.SetName(std::to_string(data->myItem->idle_my_item_id));
            if (data->myItem->item_my_level > 0) myActiveContents.push_back(floor);
        }
    }
    if (content && Ground) {
        // Ground must be a child of content before the loop below, which would otherwise never
        // find it in front. With children A, B, Ground the loop gives B, Ground, A and then
        // Ground, A, B.
        if (Ground->Parent() != content) Ground->SetParent(content);
        // First child, drawn behind the floors; the floors keep their order.
        while (content->Children().front().get() != Ground) content->Children().front()->SetAsLastSibling();
        // Three floors of 220 lie at 0, -220 and -440, so the ground goes to -660.
        Ground->rect.anchoredPosition.y = -floorHeight * static_cast<float>(myContents.size());
    }
    if (content) {
        content->SetActive(false);
        content->SetActive(true);
    }
    SetItemNo();
    if (content) content->rect.anchoredPosition = {content->rect.anchoredPosition.x, contentYPos};
    // The viewport around the column scrolls as far as the ground's bottom.
    if (engine::ScrollArea* area =
            content && content->Parent() ? content->Parent()->GetComponent<engine::ScrollArea>() : nullptr) {
        const float ground = Ground ? Ground->rect.sizeDelta.y : 0;
        area->SetContentHeight(floorHeight * static_cast<float>(myContents.size()) + ground);
    }
}

void ScrollViewManager::SetItemNo() {
    for (std::size_t i = 0; i < myContents.size(); ++i) {
        ContentItem* floor = myContents[i];
        // Must equal the floor's position in myContents, because FloorAfter adds one to it to find
        // the floor below.
        floor->itemNoIndex = static_cast<int>(i);
        floor->GetNode().rect.anchoredPosition.y = -floorHeight * static_cast<float>(i);
        if (engine::Node* number = floor->GetNode().Find(floor_parts::LblNo))
            if (auto* label = number->GetComponent<engine::Label>()) label->text = std::to_string(i);
        floor->Init();
    }
    if (!myContents.empty()) myContents.front()->ShowCloudHill();
}

ContentItem* ScrollViewManager::FloorAfter(const ContentItem& floor) const {
    const auto next = static_cast<std::size_t>(floor.itemNoIndex) + 1;
    return next < myContents.size() ? myContents[next] : nullptr;
}

void ScrollViewManager::SaveAllData() {
    for (ContentItem* floor : myActiveContents) floor->SaveData();
}

void ScrollViewManager::PutCarriedLoadsInBoxes() {
    for (ContentItem* floor : myActiveContents) floor->PutCarriedLoadInBox();
}
