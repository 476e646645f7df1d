/*
 * Keeps the node tree and tells the world when part of it becomes shown or hidden. Parents own
 * their children, while the parent link is a plain pointer that must change together with that
 * ownership. The world is stored on the root alone, so a node finds it by climbing, and ShownIn
 * combines that climb with the active flags. Changes to the tree, the flags or the components ask
 * ShownIn and then call Adopt, Hide, Awaken or Show.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/world.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

std::string Node::Path() const {
    std::string path;
    // The world's root is the scene itself and has no place in paths.
    for (const Node* n = this; n && !n->world_; n = n->parent_) path = path.empty() ? n->name_ : n->name_ + "/" + path;
    return path;
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_) return false;
    return true;
}

World* Node::ShownIn() const {
    if (destroyed_ || !ActiveInHierarchy()) return nullptr;
    return GetWorld();
}

void Node::SetActive(bool active) {
    if (active_ == active) return;
    // Must be read before the flag changes, since ShownIn gives null once the node is inactive.
    // Under an inactive parent both lookups give null and only the flag changes.
    World* wasShownIn = ShownIn();
    active_ = active;
    // The world's lists follow: components that joined while hidden wake when shown.
    if (wasShownIn)
        wasShownIn->Hide(*this);
    else if (World* world = ShownIn())
        world->Adopt(*this);
}

Node& Node::AddChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

Node& Node::AddChild(std::unique_ptr<Node> child) {
    Node& added = *child;
    // The parent link comes first because ShownIn climbs it to find the world. The reference stays
    // good after the move, as only the owning pointer changes hands.
    added.parent_ = this;
    children_.push_back(std::move(child));
    if (World* world = added.ShownIn()) world->Adopt(added);
    return added;
}

std::unique_ptr<Node> Node::Detach() {
    if (!parent_) return nullptr;
    // Hide has to come while the parent link still stands; afterwards the node could no longer
    // reach its world.
    if (World* world = ShownIn()) world->Hide(*this);
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void Node::SetParent(Node* newParent) {
    if (!newParent) {
        World* world = GetWorld();
        if (!world) return;
        newParent = &world->Root();
    }
    if (newParent == parent_) return;
    // The climb starts at newParent itself, so making a node its own parent is refused as well.
    // Without this check the subtree would own itself and every climb to the root would loop
    // forever.
    for (const Node* n = newParent; n; n = n->parent_) {
        if (n == this) {
            Debug::LogError("Node \"" + name_ + "\" cannot become a child of its own descendant");
            return;
        }
    }
    if (!parent_) {
        Debug::LogError("Node \"" + name_ + "\" has no parent that owns it and cannot move");
        return;
    }
    newParent->AddChild(Detach());
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    return static_cast<int>(it - siblings.begin());
}

void Node::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = siblings.begin() + SiblingIndex();
    // Moves this node to the end and keeps the order of the others: B in A, B, C, D gives A, C, D,
    // B.
    std::rotate(it, it + 1, siblings.end());
    if (World* world = GetWorld()) world->TreeReordered();
}

Node* Node::Child(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// An empty path gives this node itself. For "a/b" the first round finds a and leaves "b"; the
// second finds no slash, takes the whole rest and ends the loop.
Node* Node::Find(std::string_view relativePath) const {
    const Node* n = this;
    while (n && !relativePath.empty()) {
        const auto slash = relativePath.find('/');
        n = n->Child(relativePath.substr(0, slash));
        relativePath = slash == std::string_view::npos ? std::string_view{} : relativePath.substr(slash + 1);
        if (slash != std::string_view::npos && relativePath.empty()) return nullptr;  // "a/"
    }
    return const_cast<Node*>(n);
}

// A child's whole subtree is searched before its next sibling, so a deep match under the first
// child wins over a direct second child.
Node* Node::FindDeep(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (auto* found = c->FindDeep(name)) return found;
    }
    return nullptr;
}

std::unique_ptr<Node> Node::Clone() const {
    auto copy = std::make_unique<Node>(name_);
    copy->active_ = active_;
    copy->rect = rect;
    copy->transform = transform;
    // The copy has no parent and no world, so ShownIn is null and no component wakes here. That
    // happens when the finished copy is added to a shown tree.
    for (auto& c : components_) copy->AttachComponent(c->Clone());
    for (auto& child : children_) copy->AddChild(child->Clone());
    return copy;
}

World* Node::GetWorld() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return n->world_;
}

Component& Node::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.node_ = this;
    c.awoken_ = false;
    c.started_ = false;
    components_.push_back(std::move(component));
    if (World* world = ShownIn()) {
        world->Awaken(c);
        // Asked again because waking the component may have hidden or moved the node; Show then no
        // longer applies.
        if (ShownIn() == world) world->Show(c);
    }
    return c;
}

}  // namespace engine
