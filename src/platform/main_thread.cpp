#include "platform/main_thread.h"

#include "engine/world.h"

namespace platform {

void PostToMainThread(std::weak_ptr<char> alive, std::function<void()> fn) {
    auto guarded = [alive = std::move(alive), fn = std::move(fn)] {
        if (!alive.expired()) fn();
    };
    if (auto* world = engine::World::Current())
        world->Post(std::move(guarded));
    else
        guarded();
}

}  // namespace platform
