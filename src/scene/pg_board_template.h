#pragma once
// The key-and-chest board's panel template, built in code.
namespace engine {
class Node;
}

namespace pg_board_template {

void Build(engine::Node& panel);

}  // namespace pg_board_template
