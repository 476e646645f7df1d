#pragma once
// The scrolling column of habitat floors: one floor per floor station, in catalogue order.
#include <vector>

#include "engine/component.h"

class ContentItem;

class ScrollViewManager final : public engine::Component {
  public:
    static ScrollViewManager* SharedManager() { return instance; }

    engine::Node* content = nullptr;  // holds the floors
    engine::Node* Ground = nullptr;   // shown below the lowest floor
    std::vector<const engine::Node*> floorTemplates;
    std::vector<ContentItem*> myContents;        // every floor, catalogue order
    std::vector<ContentItem*> myActiveContents;  // the unlocked floors, unlock order
    float contentYPos = 450;
    float floorHeight = 220;  // the column's layout: one floor below the other
    // The level from which the floors after the first work alone; 0 keeps the template's.
    // The first floor keeps its own, which the tutorial levels up to.
    int laterFloorsAutomationLevel = 0;

    void Init();
    void SetItemNo();
    void SaveAllData();
    // At quit: what each creature carries goes into its floor's box, to be kept.
    void PutCarriedLoadsInBoxes();
    // The floor below `floor` in the column, or none for the lowest.
    ContentItem* FloorAfter(const ContentItem& floor) const;

    // A world that ends frees its objects without OnDestroy.
    ~ScrollViewManager() override { OnDestroy(); }
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline ScrollViewManager* instance = nullptr;
};
