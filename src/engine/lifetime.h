#pragma once
// Weak references to nodes and components: a callback that outlives its panel asks
// Get() and finds nullptr instead of a dangling pointer.
#include <memory>

namespace engine {

class Lifetime {
  public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}  // a copy is a new object with its own life
    Lifetime& operator=(const Lifetime&) { return *this; }
    std::weak_ptr<char> Token() const { return token_; }
    void End() { token_.reset(); }

  private:
    std::shared_ptr<char> token_;
};

template <class T>
class Weak {
  public:
    Weak() = default;
    Weak(T* object) : ptr_(object), token_(object ? object->LifetimeToken() : std::weak_ptr<char>{}) {}
    T* Get() const { return token_.expired() ? nullptr : ptr_; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace engine
