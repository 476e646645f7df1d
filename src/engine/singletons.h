#pragma once
// The one registry of the game's process-wide single instances. Each instance registers
// itself, with how it is forgotten, when it is created; ForgetAll forgets them all, newest
// first, as the end of the process would. A test or an in-process restart calls ForgetAll,
// so a new single instance cannot leak state because nobody added it to a list.
//
// Missing instances: a plain single instance is made on first use and never missing. A
// scene object's instance (UIManager::SharedManager() and the like) is missing while no
// scene holds one, and every caller skips its call then.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Singletons {
  public:
    // `forget` drops the instance named `name` and what it holds. A name registered again
    // (an instance made anew after a reset of its own) counts as made now.
    static void Register(std::string name, std::function<void()> forget);
    static void ForgetAll();
    // The names of the instances made since the last ForgetAll, oldest first.
    static std::vector<std::string> Registered();
};

// Storage for a single instance made on first use and registered then.
template <class T>
class SingleInstance {
  public:
    explicit SingleInstance(const char* name) : name_(name) {}

    template <class Make>
    T& GetOrMake(Make make) {
        if (!instance_) {
            instance_ = make();
            Singletons::Register(name_, [this] { instance_.reset(); });
        }
        return *instance_;
    }
    T* Get() const { return instance_.get(); }
    // Drops the instance at once (its registration forgets nothing then).
    void Reset() { instance_.reset(); }

  private:
    const char* name_;
    std::unique_ptr<T> instance_;
};

}  // namespace engine
