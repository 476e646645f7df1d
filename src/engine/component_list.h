#pragma once
// One of the frame loop's call lists (world.h): the components one pass calls, in tree
// order, kept up to date as components join and leave rather than rebuilt from the tree.
// A pass may change the list: a component that leaves is skipped at once, one that joins
// waits for the next pass.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// A component's position in tree order: at each level a node's own components come first
// (by index), then its children (by sibling index).
using TreeOrderKey = std::vector<std::int64_t>;
TreeOrderKey KeyInTree(const Component& c);

class ComponentList {
  public:
    // `bit` marks membership on the component, so joining twice is harmless.
    explicit ComponentList(std::uint8_t bit) : bit_(bit) {}

    void Add(Component& c);
    void Remove(Component& c);
    bool Contains(const Component& c) const;
    bool Empty() const { return count_ == 0; }
    // Whether a member (enabled, and with work this frame) is there.
    bool AnyWithFrameWork() const;
    void TreeReordered() { unordered_ = true; }  // siblings changed places
    void Clear();

    // Calls fn on each member in tree order.
    template <class Fn>
    void ForEach(Fn&& fn) {
        PassScope scope(*this);
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (Component* c = items_[i]) fn(*c);
    }

  private:
    class PassScope {
      public:
        explicit PassScope(ComponentList& list) : list_(list) {
            if (list_.passes_++ == 0 && list_.unordered_) list_.Settle();
        }
        ~PassScope() {
            if (--list_.passes_ == 0) list_.Settle();
        }
        PassScope(const PassScope&) = delete;
        PassScope& operator=(const PassScope&) = delete;

      private:
        ComponentList& list_;
    };
    void Settle();  // drops the gaps, sorts if needed, takes in those that joined
    void Insert(Component& c);

    std::uint8_t bit_;
    std::vector<Component*> items_;    // tree order; null where one left during a pass
    std::vector<Component*> joining_;  // joined during a pass
    std::size_t count_ = 0;
    int passes_ = 0;
    bool gaps_ = false;
    bool unordered_ = false;
};

}  // namespace engine
