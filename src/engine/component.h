#pragma once
// Base of everything attached to a node: the visual components and the game's scene
// objects. The world calls the lifecycle hooks in the frame order of the engine.
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/lifetime.h"

namespace engine {

class Node;
class World;

class Component {
  public:
    virtual ~Component() = default;

    Node& GetNode() const { return *node_; }
    World* GetWorld() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, attached to a live node that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Copy for Node::Clone. Components that are not meant to be part of a template may
    // leave the default, which makes cloning them an error.
    virtual std::unique_ptr<Component> Clone() const;

    // Lifecycle, all optional. Awake runs when the component joins a world (or at once
    // when added to a node that already is in one); Start before its first frame.
    // The defaults of Start, Update and FixedUpdate note that the object has none: the
    // frame loop stops calling them, and later objects of the class need no frame to
    // start; an override never calls them.
    virtual void Awake() {}
    virtual void Start() { learned_.noStart = true; }
    virtual void Update(float /*dt*/) { learned_.noUpdate = true; }
    virtual void FixedUpdate() { learned_.noFixedUpdate = true; }
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}
    // True for objects whose Update and FixedUpdate only change what is drawn (a fill
    // bar, a spinning wheel): the frame loop calls them only in frames that are drawn.
    virtual bool DrawingOnly() const { return false; }
    // False while Update and FixedUpdate would do nothing because the object waits for
    // something from outside (a held pointer, a changed screen), which always arrives with
    // a frame of its own: a world that runs only the frames with something due
    // (World::FastForward) then needs no frame for it.
    virtual bool HasFrameWork() const { return true; }

    std::weak_ptr<char> LifetimeToken() const { return lifetime_.Token(); }

    // A tag of the object's own class where the class says it (Cloneable does), else null;
    // Node::GetComponent compares tags instead of casting.
    virtual const void* Kind() const { return nullptr; }
    template <class T>
    static const void* KindOf() {
        static const char tag = 0;
        return &tag;
    }

  protected:
    Component() = default;
    Component(const Component&) = default;
    Component& operator=(const Component&) = default;

  private:
    friend class Node;
    friend class World;
    friend class ComponentList;
    // What the frame loop found out about this object; a copy finds out afresh.
    struct Learned {
        bool noStart = false;
        bool noUpdate = false;
        bool noFixedUpdate = false;
        Learned() = default;
        Learned(const Learned&) {}
        Learned& operator=(const Learned&) { return *this; }
    };
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    // The world's bookkeeping (world.h): on a live node shown in the world, queued for
    // Start, and on which of the frame's call lists. A copy is on none of them.
    struct Listing {
        bool shown = false;
        bool startQueued = false;
        std::uint8_t lists = 0;
        Listing() = default;
        Listing(const Listing&) {}
        Listing& operator=(const Listing&) { return *this; }
    };
    Learned learned_;
    Listing listing_;
    Lifetime lifetime_;
};

// Helper for components whose copy constructor is a correct clone.
template <class Derived, class Base = Component>
class Cloneable : public Base {
  public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    // Only a final class is sure to be the object's own.
    const void* Kind() const override {
        if constexpr (std::is_final_v<Derived>) return Component::KindOf<Derived>();
        return nullptr;
    }
};

}  // namespace engine
