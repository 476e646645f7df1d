#pragma once
// Outside services answer on the main thread, after the call that asked has returned:
// the answer is posted to the running world and runs at its next frame start.
#include <functional>
#include <memory>

namespace platform {

// Runs `fn` at the next frame of the current world, unless `alive` has expired by then
// (the service that asked is gone). Without any world there is no next frame: the answer
// is dropped with an error line, never run inside the call.
void PostToMainThread(std::weak_ptr<char> alive, std::function<void()> fn);

}  // namespace platform
