#pragma once
// The static instance of a scene object that the first one created claims. A world that
// ends frees its nodes without OnDestroy, so the owner clears the instance in its
// destructor too.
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

template <class T>
void ReleaseInstance(T*& instance, const T& self) {
    if (instance == &self) instance = nullptr;
}

}  // namespace engine
