#pragma once
// Small helpers for building node trees in code: a node with its rectangle, a picture,
// a label, a button.
#include <string>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/ui.h"

namespace node_kit {

// A child at `position` (from the parent's centre) of `size`.
engine::Node& Box(engine::Node& parent, std::string name, engine::Vec2 position, engine::Vec2 size);
// A child that fills its parent.
engine::Node& Fill(engine::Node& parent, std::string name);
engine::Image& Picture(engine::Node& node, std::string picture, engine::Color color = {});
engine::Label& Text(engine::Node& parent, std::string name, std::string text, engine::Vec2 position, engine::Vec2 size,
                    float fontSize = 32);
// A button with its picture; its caption, when given, is a child label "Text".
engine::Button& Button(engine::Node& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                       std::string caption = {});
// A hidden pointer arrow named "Arrow" above the parent.
engine::Node& Arrow(engine::Node& parent, engine::Vec2 position = {0, 90});
// A progress bar: background picture and its "Fill" child.
engine::Node& Bar(engine::Node& parent, std::string name, engine::Vec2 position, engine::Vec2 size);

}  // namespace node_kit
