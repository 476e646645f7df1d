/*
 * Looks buttons up by path and attaches listeners; a missing button is skipped, and closing does
 * nothing without a world.
 */
#include "kit/panel_parts.h"

#include "engine/world.h"
#include "kit/sound_manager.h"

void panel_parts::Wire(const engine::Node& root, std::string_view path, std::function<void()> fn) {
    if (auto* button = Find<engine::Button>(root, path)) button->AddListener(std::move(fn));
}

void panel_parts::Close(const engine::Component& panel) {
    if (auto* world = panel.GetWorld()) world->Destroy(panel.GetNode());
}

void panel_parts::WireClose(const engine::Component& panel) {
    for (const char* name : {"BtnCross", "BtnCrossBack"})
        Wire(panel.GetNode(), name, [&panel] {
            // Plays before Close, which destroys the node that the listener's panel reference
            // depends on.
            SoundManager::Play(&SoundManager::crossButton);
            Close(panel);
        });
}
