/*
 * Wraps an answer with its owner's lifetime token and hands it to the current world.
 */
#include "platform/main_thread.h"

#include "engine/log.h"
#include "engine/world.h"

namespace platform {

void PostToMainThread(std::weak_ptr<char> alive, std::function<void()> fn) {
    auto* world = engine::World::Current();
    if (!world) {
        engine::Debug::LogError("Services: no running game to answer on; an answer was dropped");
        return;
    }
    world->Post([alive = std::move(alive), fn = std::move(fn)] {
        // Tested when the closure runs, not when it is posted, since the service may be destroyed
        // in between.
        if (!alive.expired()) fn();
    });
}

}  // namespace platform
