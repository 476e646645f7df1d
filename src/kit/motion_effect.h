#pragma once
// Marks a node whose whole subtree is decorative motion (coin flights, bursts): it moves no
// money and shows no state, so it is left out of the frame while the player asks for
// reduced motion. The game itself runs the same either way.
#include "engine/component.h"

class MotionEffect final : public engine::Cloneable<MotionEffect> {};
