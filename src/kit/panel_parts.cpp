/*
 * Finds a panel's declared parts in its own copy of the tree and ties its buttons to actions,
 * chiefly closing; a part the copy lacks is passed over.
 */
#include "kit/panel_parts.h"

#include <algorithm>

#include "engine/world.h"
#include "kit/sound_manager.h"

void panel_parts::Wire(const engine::Node& root, const Button& part, std::function<void()> fn) {
    if (auto* button = part.In(root)) button->AddListener(std::move(fn));
}

bool panel_parts::Showing(const engine::Node& panel) {
    const auto& parts = panel.Children();
    // A panel without children therefore never counts as showing.
    return panel.ActiveSelf() && !panel.IsDestroyed() &&
           std::any_of(parts.begin(), parts.end(), [](const auto& part) { return part->ActiveSelf(); });
}

bool panel_parts::CoversTheScreen(const engine::Node& node) {
    const auto* image = node.GetComponent<engine::Image>();
    return node.ActiveSelf() && !node.IsDestroyed() && image && image->raycastTarget;
}

void panel_parts::Close(const engine::Component& panel) {
    if (auto* world = panel.GetWorld()) world->Destroy(panel.GetNode());
}

void panel_parts::WireClose(const engine::Component& panel, std::initializer_list<Button> closers) {
    // The listener keeps a reference to the panel, so the panel component must live as long as its
    // buttons can be clicked.
    for (const Button& closer : closers)
        Wire(panel.GetNode(), closer, [&panel] {
            SoundManager::Play(&SoundManager::crossButton);
            Close(panel);
        });
}

void panel_parts::WireBackdrop(const engine::Node& root, const Button& backdrop, const Button& close) {
    // The close button is looked up at each tap, while `root` is held by reference and must
    // outlive the listener.
    Wire(root, backdrop, [&root, close] {
        if (auto* button = close.In(root)) button->Click();
    });
}
