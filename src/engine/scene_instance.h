#pragma once
// The static instance of a scene object that the first one created claims. A world that
// ends frees its nodes without OnDestroy, so the owner clears the instance in its
// destructor too.
#include <stdexcept>
#include <string>

#include "engine/node.h"
#include "engine/world.h"

namespace engine {

// Call in Awake. A later object removes its own node and gets false.
template <class T>
bool ClaimInstance(T*& instance, T& self) {
    if (instance && instance != &self) {
        self.GetWorld()->Destroy(self.GetNode());
        return false;
    }
    instance = &self;
    return true;
}

// The instance, or a new one on a node `name` under the current world's root.
template <class T>
T& InstanceOrNew(T* instance, const char* name) {
    if (instance) return *instance;
    auto* world = World::Current();
    if (!world) throw std::logic_error(std::string(name) + " needs a running world");
    return world->Root().AddChild(name).template AddComponent<T>();
}

template <class T>
void ReleaseInstance(T*& instance, const T& self) {
    if (instance == &self) instance = nullptr;
}

}  // namespace engine
