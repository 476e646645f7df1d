#pragma once
// A level-up tap the cash does not cover says so on the button, for a moment, in place of
// what the step would add: "Need 1.2K more". No alert covers the game.
#include <memory>

class IdleItemData;

namespace engine {
class Behaviour;
class Label;
}  // namespace engine

namespace level_up_shortfall {
// `label` is the button's line of what the step adds; `owner` times the moment.
void Say(engine::Behaviour& owner, engine::Label* label, std::shared_ptr<const IdleItemData> station);
inline constexpr double kShownSeconds = 2.0;
}  // namespace level_up_shortfall
