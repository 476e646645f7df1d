#pragma once
// Timed sequences as C++20 coroutines. A sequence is a function returning Task that
// co_awaits waits:
//
//     engine::Task Trip() {
//         co_await engine::WaitSeconds{1};
//         co_await engine::NextFrame{};
//         co_await engine::WaitFixedStep{};
//         co_await SubSequence();          // runs the inner sequence to its end
//     }
//
// Sequences are started by a Behaviour (behaviour.h), which owns them: they stop when
// stopped by name or when the owner is destroyed. A started sequence runs at once up to
// its first wait.
//
// A wait's due time counts from the moment the sequence was due, not from the frame that
// resumed it, so a chain of waits lasts exactly the sum of its parts whatever the frame
// length; the sequence resumes in the first frame whose time reaches the due time. Among
// sequences due in the same frame, the earlier due time goes first, then the earlier
// start.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/coroutine_frames.h"
#include "engine/coroutine_names.h"

namespace engine {

class Scheduler;

struct WaitSeconds {
    double seconds;
};
struct NextFrame {};
struct WaitFixedStep {};

class Task {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Scheduler* scheduler = nullptr;
        std::uint64_t sequenceId = 0;          // the outermost sequence this frame belongs to
        double logicalTime = 0;                // when this sequence was last due
        std::coroutine_handle<> continuation;  // the awaiting outer sequence, if any
        std::exception_ptr error;

        static void* operator new(std::size_t size) { return frames::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { frames::Release(frame, size); }

        Task get_return_object() { return Task{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct WaitAwaiter {
            promise_type* promise;
            int kind;  // 0 seconds, 1 frame, 2 fixed step
            double seconds;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle h);
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(WaitSeconds w) { return {this, 0, w.seconds}; }
        WaitAwaiter await_transform(NextFrame) { return {this, 1, 0}; }
        WaitAwaiter await_transform(WaitFixedStep) { return {this, 2, 0}; }

        struct TaskAwaiter {
            Handle inner;
            promise_type* outer;
            bool await_ready() const noexcept { return !inner || inner.done(); }
            std::coroutine_handle<> await_suspend(Handle outerHandle);
            void await_resume();
        };
        TaskAwaiter await_transform(Task&& inner);
    };

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    Handle Release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;
};

}  // namespace engine
