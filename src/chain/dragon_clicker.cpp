/*
 * Links a tap on the creature to the nearest ContentItem above it in the node tree, looked up once
 * on waking, so the node must already hang below its floor by then.
 */
#include "chain/dragon_clicker.h"

#include "chain/content_item.h"
#include "engine/node.h"
#include "engine/ui.h"

void DragonClicker::Awake() {
    mycontentitem = nullptr;
    for (engine::Node* node = GetNode().Parent(); node && !mycontentitem; node = node->Parent())
        mycontentitem = node->GetComponent<ContentItem>();
    auto* clickable = GetNode().GetComponent<engine::Clickable>();
    if (!clickable) clickable = &GetNode().AddComponent<engine::Clickable>();
    clickable->onTap = [this] { OnTap(); };
}

void DragonClicker::OnTap() {
    if (mycontentitem && mycontentitem->myIdleItemData && mycontentitem->HasDragon()) mycontentitem->DragonClicked();
}
