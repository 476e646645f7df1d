#pragma once
// What the automation's `inspect` answers about one node: its transform and layout
// anchors, and what its components show (picture, glow, shadow, camera, animator state),
// so a script can see an effect at work without a screenshot.
#include <nlohmann/json.hpp>

namespace engine {
class Node;
}

nlohmann::json InspectNode(const engine::Node& node);
