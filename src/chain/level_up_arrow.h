#pragma once
// The level-up arrow and button tint of a station: lit while cash covers its next level.
class IdleItemData;

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace level_up_arrow {
void Refresh(const IdleItemData& station, engine::Button* button, engine::Node* arrow);
}  // namespace level_up_arrow
