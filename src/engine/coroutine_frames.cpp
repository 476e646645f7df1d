#include "engine/coroutine_frames.h"

#include <array>
#include <new>

namespace engine::frames {

namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are kept; larger ones go to the heap

struct FreeBlock {
    FreeBlock* next;
};

// Sizes are rounded up to their class, so any block of a class fits any frame of it.
constexpr std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

// Set once the thread's lists are gone: frames ended later (a world destroyed among the
// statics) go straight back to the heap.
thread_local bool t_listsGone = false;

class FreeLists {
  public:
    FreeLists() = default;
    FreeLists(const FreeLists&) = delete;
    FreeLists& operator=(const FreeLists&) = delete;
    ~FreeLists() {
        t_listsGone = true;
        for (std::size_t c = 1; c <= kClasses; ++c) {
            while (FreeBlock* b = heads_[c]) {
                heads_[c] = b->next;
                ::operator delete(b, c* kGrain);
            }
        }
    }
    void* Take(std::size_t c) {
        FreeBlock* b = heads_[c];
        if (!b) return ::operator new(c* kGrain);
        heads_[c] = b->next;
        return b;
    }
    void Give(void* block, std::size_t c) noexcept { heads_[c] = new (block) FreeBlock{heads_[c]}; }

  private:
    std::array<FreeBlock*, kClasses + 1> heads_{};
};

thread_local FreeLists t_lists;

}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c == 0 || c > kClasses) return ::operator new(size);
    if (t_listsGone) return ::operator new(c* kGrain);
    return t_lists.Take(c);
}

void Release(void* block, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (c == 0 || c > kClasses) {
        ::operator delete(block, size);
    } else if (t_listsGone) {
        ::operator delete(block, c* kGrain);
    } else {
        t_lists.Give(block, c);
    }
}

}  // namespace engine::frames
