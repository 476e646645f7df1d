/*
 * Finds or adds a Clickable on the node and routes its taps through Click to every registered
 * listener, passing MyType.
 */
#include "chain/on_clickables.h"

#include "engine/node.h"
#include "engine/ui.h"

void OnClickables::Awake() {
    auto* clickable = GetNode().GetComponent<engine::Clickable>();
    if (!clickable) clickable = &GetNode().AddComponent<engine::Clickable>();
    clickable->onTap = [this] { Click(); };
}

void OnClickables::Click() {
    auto listeners = action;  // a listener may unregister itself
    for (auto& fn : listeners) fn(MyType);
}
