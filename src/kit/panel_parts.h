#pragma once
// What every panel does with its own node tree: name its parts once, find them (a panel is
// a copy of a template, so its parts are found afresh in each copy) and close itself.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/ui.h"

namespace panel_parts {

// A declared part: the node at `path` below the panel (names joined by "/") and the
// component it carries. The template names its node after it, the panel binds to it, and
// tools reach it as "<panel>/<path>".
template <class T>
struct Part {
    static constexpr std::string_view Kind = std::is_same_v<T, engine::Button>   ? "button"
                                             : std::is_same_v<T, engine::Label>  ? "label"
                                             : std::is_same_v<T, engine::Image>  ? "image"
                                             : std::is_same_v<T, engine::Slider> ? "slider"
                                                                                 : "node";
    std::string_view path;

    std::string Name() const { return std::string(path.substr(path.rfind('/') + 1)); }
    // The part in this copy of the panel; nullptr when absent.
    T* In(const engine::Node& panel) const {
        engine::Node* node = panel.Find(path);
        if constexpr (std::is_same_v<T, engine::Node>)
            return node;
        else
            return node ? node->GetComponent<T>() : nullptr;
    }
    // The node alone, for a panel that keeps the node rather than its component.
    engine::Node* NodeIn(const engine::Node& panel) const { return panel.Find(path); }
};
using Node = Part<engine::Node>;
using Button = Part<engine::Button>;
using Label = Part<engine::Label>;
using Image = Part<engine::Image>;
using Slider = Part<engine::Slider>;

// A node made while the panel runs, not by its template (a flying key, a list's content).
struct Made : Node {
    static constexpr std::string_view Kind = "made";
};

// Numbered rows, mostly copies of a row template: row n is the node `path` + n, and the
// row's own parts are declared relative to the row.
struct Rows {
    static constexpr std::string_view Kind = "rows";
    std::string_view path;

    std::string Name(int n) const { return std::string(path.substr(path.rfind('/') + 1)) + std::to_string(n); }
    std::string At(int n) const { return std::string(path) + std::to_string(n); }
};

// One line of a declaration, as tools and tests read it.
struct Declared {
    std::string_view kind;
    std::string_view path;
};

// Wires the button to fn, when the panel has it.
void Wire(const engine::Node& root, const Button& part, std::function<void()> fn);

// A copy of a panel that shows: active, not being destroyed, and some part of it shown (the
// hundredfold panel stays once closed, its content hidden).
bool Showing(const engine::Node& panel);
// A node under the world's root drawn over the playfield that stops every tap to it (the
// rating card, an advertisement); the managers beside the playfield draw nothing.
bool CoversTheScreen(const engine::Node& node);

// Destroys the panel's node (RemoveFromParent).
void Close(const engine::Component& panel);

// Each of these buttons (a close button, the backdrop) plays the close sound and closes
// the panel.
void WireClose(const engine::Component& panel, std::initializer_list<Button> closers);

// A tap beside the window (on the whole-screen `backdrop` button) presses the panel's close
// button: the same close, and none while that button is hidden or disabled.
void WireBackdrop(const engine::Node& root, const Button& backdrop, const Button& close);

}  // namespace panel_parts

// A declaration is a list macro of entries P(kind, member, path), kind one of the types
// above; DS_PANEL_PARTS makes from it a struct with one typed member per part and the list
// `All`. `templateName` is the panel's template (and each copy's) node name; a row's parts
// take an empty one.
#define DS_PANEL_PART_MEMBER(kind, member, path) static constexpr ::panel_parts::kind member{path};
#define DS_PANEL_PART_ENTRY(kind, member, path) ::panel_parts::Declared{::panel_parts::kind::Kind, path},
#define DS_PANEL_PARTS(Name, templateName, PARTS)                                      \
    struct Name {                                                                      \
        static constexpr std::string_view Template = templateName;                     \
        PARTS(DS_PANEL_PART_MEMBER)                                                    \
        static constexpr ::panel_parts::Declared All[] = {PARTS(DS_PANEL_PART_ENTRY)}; \
    };
