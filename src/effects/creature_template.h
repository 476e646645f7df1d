#pragma once
// The procedural model of one creature: a node named by its product id with an animator
// (the front end poses the picture from its state), a body part carrying the picture,
// its material and glow, the sparks of its pick that follow the body's scale, and a
// flip-book shadow below.
#include <string>

namespace engine {
class Node;
}

std::string CreaturePicture(int productId);  // "dragon_<id>"
engine::Node& BuildCreatureTemplate(engine::Node& parent, int productId);
