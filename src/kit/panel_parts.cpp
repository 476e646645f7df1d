#include "kit/panel_parts.h"

#include "engine/world.h"

void panel_parts::Wire(const engine::Node& root, std::string_view path, std::function<void()> fn) {
    if (auto* button = Find<engine::Button>(root, path)) button->AddListener(std::move(fn));
}

void panel_parts::Close(const engine::Component& panel) {
    if (auto* world = panel.GetWorld()) world->Destroy(panel.GetNode());
}
