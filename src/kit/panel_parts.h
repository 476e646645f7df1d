#pragma once
// What every panel does with its own node tree: find its parts by name (a panel is a copy
// of a template, so its parts are found afresh in each copy) and close itself.
#include <functional>
#include <string_view>

#include "engine/component.h"
#include "engine/ui.h"

namespace panel_parts {

// The component of that kind on the node at `path` below `root` (a plain name is looked
// for at any depth); nullptr when absent.
template <class T>
T* Find(const engine::Node& root, std::string_view path);

// Wires the button at `path` to fn, when there is one.
void Wire(const engine::Node& root, std::string_view path, std::function<void()> fn);

// Destroys the panel's node (RemoveFromParent).
void Close(const engine::Component& panel);

// The close button and the backdrop ("BtnCross", "BtnCrossBack") play the close sound and
// close the panel.
void WireClose(const engine::Component& panel);

}  // namespace panel_parts

#include "engine/node.h"

template <class T>
T* panel_parts::Find(const engine::Node& root, std::string_view path) {
    engine::Node* node = path.find('/') == std::string_view::npos ? root.FindDeep(path) : root.Find(path);
    return node ? node->GetComponent<T>() : nullptr;
}
