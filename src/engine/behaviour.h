#pragma once
// A component that runs timed sequences (coroutine.h) and delayed or repeated calls.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/coroutine.h"

namespace engine {

class Behaviour : public Component {
  public:
    ~Behaviour() override;

    // Starts a sequence owned by this behaviour; it runs at once up to its first wait.
    // Needs the behaviour to be in a world. Returns an id for StopCoroutine(id).
    std::uint64_t StartCoroutine(Task task, std::string name = {});
    void StopCoroutine(const std::string& name);  // every running sequence of that name
    void StopCoroutine(std::uint64_t id);
    void StopAllCoroutines();
    bool IsRunning(const std::string& name) const;

    // Calls fn once after delay seconds, or every interval seconds after the first delay
    // (stopped by CancelInvoke or the owner's destruction).
    void Invoke(std::function<void()> fn, double delay, std::string name = {});
    void InvokeRepeating(std::function<void()> fn, double delay, double interval, std::string name = {});
    void CancelInvoke(const std::string& name);  // empty name cancels all

  protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}  // sequences are not copied
    Behaviour& operator=(const Behaviour&) = delete;
};

}  // namespace engine
