/*
 * Ties a component's state to its node: the world is reached through the node, and being active
 * takes the component's own flag as well as a live, active node.
 */
#include "engine/component.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/node.h"
#include "engine/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // One that was shown while disabled has its Start still to come.
    if (enabled && listing_.shown && !started_)
        if (World* world = GetWorld()) world->QueueStart(*this);
}

// Null while the component is unattached or its node is in no world, so callers check the result.
World* Component::GetWorld() const { return node_ ? node_->GetWorld() : nullptr; }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && node_ && !node_->IsDestroyed() && node_->ActiveInHierarchy();
}

std::unique_ptr<Component> Component::Clone() const {
    throw std::logic_error(std::string("component cannot be part of a template: ") + typeid(*this).name());
}

}  // namespace engine
