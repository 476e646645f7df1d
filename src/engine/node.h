#pragma once
// The scene-node tree: named nodes with an active flag, a layout rectangle and a transform,
// carrying components. A node's path is the names from the root joined by "/".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/lifetime.h"
#include "engine/math.h"

namespace engine {

class Component;
class World;

// Placement inside the parent's rectangle, in reference-layout pixels (y grows upwards,
// as in the engine the game was designed for). Anchors are fractions of the parent.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};
};

// Local transform; x and y are added to the laid-out position, euler angles in degrees.
struct Transform {
    Vec3 localPosition{};
    Vec3 localEuler{};
    Vec3 localScale{1, 1, 1};
};

class Node {
  public:
    explicit Node(std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string Path() const;

    // Active flag of this node, and whether it and all its parents are active.
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    RectTransform rect;
    Transform transform;

    Node* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    Node& AddChild(std::string name);             // new empty child, last
    Node& AddChild(std::unique_ptr<Node> child);  // adopts, last
    std::unique_ptr<Node> Detach();               // from its parent
    void SetParent(Node* newParent);              // keeps local placement
    int SiblingIndex() const;
    void SetAsLastSibling();

    Node* Child(std::string_view name) const;         // direct child by name
    Node* Find(std::string_view relativePath) const;  // "a/b/c" below this node
    Node* FindDeep(std::string_view name) const;      // first descendant by name

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren() const;  // this node first, then depth first
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Deep copy of this node, its children and their components (templates).
    std::unique_ptr<Node> Clone() const;

    World* GetWorld() const;  // the world of the root, or null
    bool IsDestroyed() const { return destroyed_; }
    std::weak_ptr<char> LifetimeToken() const { return lifetime_.Token(); }

  private:
    friend class World;
    friend class TweenRunner;
    Component& AttachComponent(std::unique_ptr<Component> component);
    // The world this node is shown in (live, in a world, active with all its parents).
    World* ShownIn() const;

    std::string name_;
    bool active_ = true;
    bool destroyed_ = false;
    Node* parent_ = nullptr;
    World* world_ = nullptr;  // set on the root only
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::uint64_t> tweens_;  // ids of the tweens running on it (tween_runner.h)
    Lifetime lifetime_;
};

}  // namespace engine

#include "engine/component.h"

namespace engine {

template <class T, class... Args>
T& Node::AddComponent(Args&&... args) {
    return static_cast<T&>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Node::GetComponent() const {
    for (auto& c : components_) {
        // A component that names its own (final) class is T exactly when the names agree:
        // far cheaper than a cast, and the renderer and the pointer ask every node for
        // several kinds a frame.
        if (const void* kind = c->Kind()) {
            if (kind == Component::KindOf<T>()) return static_cast<T*>(c.get());
            if constexpr (std::is_final_v<T>) continue;
        }
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T* Node::GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
        if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
}

}  // namespace engine
