/*
 * Connects coroutine suspension to the scheduler and to nested sequences. A wait hands the current
 * handle to the scheduler; awaiting a task instead passes control straight to the inner coroutine,
 * which resumes the outer one when it finishes. The logical time travels in with the inner task
 * and back out, so waits add up across nesting.
 */
#include "engine/coroutine.h"

#include <stdexcept>

#include "engine/scheduler.h"

namespace engine {

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (auto next = h.promise().continuation) return next;
    return std::noop_coroutine();
}

void Task::promise_type::WaitAwaiter::await_suspend(Handle h) {
    if (!promise->scheduler) throw std::logic_error("a sequence waited without being started");
    using Kind = Scheduler::WaitKind;
    // A wait of no time still yields, to the next frame, so a loop of them cannot spin.
    if (kind == 0 && seconds > 0)
        promise->scheduler->Suspend(promise->sequenceId, h, Kind::Seconds, promise->logicalTime + seconds);
    else
        promise->scheduler->Suspend(promise->sequenceId, h, kind == 2 ? Kind::FixedStep : Kind::Frame, 0);
}

std::coroutine_handle<> Task::promise_type::TaskAwaiter::await_suspend(Handle outerHandle) {
    auto& p = inner.promise();
    p.scheduler = outer->scheduler;
    p.sequenceId = outer->sequenceId;
    p.logicalTime = outer->logicalTime;
    p.continuation = outerHandle;
    return inner;
}

void Task::promise_type::TaskAwaiter::await_resume() {
    if (!inner) return;
    // Copied before any rethrow, so an outer sequence that catches the error continues from the
    // right time.
    outer->logicalTime = inner.promise().logicalTime;
    if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

// The handle is only borrowed: the awaited Task still owns the inner frame and destroys it.
Task::promise_type::TaskAwaiter Task::promise_type::await_transform(Task&& inner) { return {inner.handle_, this}; }

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Task::~Task() {
    if (handle_) handle_.destroy();
}

}  // namespace engine
