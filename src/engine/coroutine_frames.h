#pragma once
// Memory for coroutine frames. A sequence's frame is allocated when it starts and freed
// when it ends, many times a game-second; blocks of a size seen before come back from a
// per-thread free list instead of the heap.
#include <cstddef>

namespace engine::frames {

void* Allocate(std::size_t size);
void Release(void* block, std::size_t size) noexcept;

}  // namespace engine::frames
