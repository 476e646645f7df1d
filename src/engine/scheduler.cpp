#include "engine/scheduler.h"

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/behaviour.h"
#include "engine/log.h"

namespace engine {

namespace {

// Frame times are sums of many small steps; a due time that equals them on paper may
// differ in the last bits.
constexpr double kTimeSlack = 1e-7;

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

Scheduler::~Scheduler() {
    auto entries = std::move(entries_);
    entries_.clear();
    for (auto& [id, e] : entries) e.root.destroy();
}

std::uint64_t Scheduler::Start(const Behaviour* owner, Task task, std::string name, bool invoke) {
    auto root = task.Release();
    const std::uint64_t id = nextId_++;
    if (!root) return id;
    auto& p = root.promise();
    p.scheduler = this;
    p.sequenceId = id;
    Entry e;
    e.owner = owner;
    if (owner) e.ownerToken = owner->LifetimeToken();
    e.name = std::move(name);
    e.invoke = invoke;
    e.root = root;
    e.leaf = root;
    entries_.emplace(id, std::move(e));
    Resume(id, resumingAt_.value_or(clock_.Time()));
    return id;
}

void Scheduler::Suspend(std::uint64_t id, Task::Handle leaf, WaitKind kind, double due) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    Entry& e = it->second;
    e.leaf = leaf;
    fixedWaits_ += (kind == WaitKind::FixedStep) - (e.kind == WaitKind::FixedStep);
    e.kind = kind;
    e.due = due;
    e.frameMark = kind == WaitKind::FixedStep ? fixedSteps_ : clock_.FrameCount();
    // Catching up on a long frame: already due again, so it runs in this pass. Its due
    // time is later than the one it was resumed at, so the pass always ends.
    if (passTime_ && kind == WaitKind::Seconds && due <= *passTime_ + kTimeSlack) due_.emplace(due, id);
}

bool Scheduler::OwnerGone(const Entry& e) const { return e.owner && e.ownerToken.expired(); }

void Scheduler::Resume(std::uint64_t id, double logicalTime) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    Entry& e = it->second;
    if (OwnerGone(e)) {
        End(it);
        return;
    }
    e.leaf.promise().logicalTime = logicalTime;
    e.running = true;
    const auto outer = std::exchange(resumingAt_, logicalTime);
    e.leaf.resume();
    resumingAt_ = outer;
    // Stop() never erases a running entry, so the iterator is still good.
    e.running = false;
    if (e.root.done() && e.root.promise().error) {
        const std::string what = Describe(e.root.promise().error);
        Debug::LogError(e.name.empty() ? "Sequence ended by an exception: " + what
                                       : "Sequence \"" + e.name + "\" ended by an exception: " + what);
    }
    if (e.stopped || e.root.done()) End(it);
}

void Scheduler::End(std::map<std::uint64_t, Entry>::iterator it) {
    // Erase first: the frame's locals may call back into the scheduler as they go.
    auto root = it->second.root;
    if (it->second.kind == WaitKind::FixedStep) --fixedWaits_;
    entries_.erase(it);
    root.destroy();
}

template <class Pred>
void Scheduler::StopMatching(Pred pred) {
    std::vector<std::uint64_t> ids;
    for (auto& [id, e] : entries_)
        if (pred(e)) ids.push_back(id);
    for (auto id : ids) Stop(id);
}

void Scheduler::Stop(std::uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    if (it->second.running)
        it->second.stopped = true;  // ends when it next waits; its frame is executing now
    else
        End(it);
}

void Scheduler::StopNamed(const Behaviour* owner, const std::string& name, bool invoke) {
    StopMatching([&](const Entry& e) { return e.owner == owner && e.invoke == invoke && e.name == name; });
}

void Scheduler::StopKind(const Behaviour* owner, bool invoke) {
    StopMatching([&](const Entry& e) { return e.owner == owner && e.invoke == invoke; });
}

void Scheduler::StopOwner(const Behaviour* owner) {
    StopMatching([&](const Entry& e) { return e.owner == owner; });
}

bool Scheduler::IsRunning(const Behaviour* owner, const std::string& name, bool invoke) const {
    for (auto& [id, e] : entries_)
        if (e.owner == owner && e.invoke == invoke && e.name == name && !e.stopped) return true;
    return false;
}

void Scheduler::RunFixedStep() {
    ++fixedSteps_;
    if (fixedWaits_ == 0) return;
    std::vector<std::uint64_t> ids;
    for (auto& [id, e] : entries_)
        if (e.kind == WaitKind::FixedStep && !e.running && !e.stopped && e.frameMark < fixedSteps_) ids.push_back(id);
    for (auto id : ids) Resume(id, clock_.Time());
}

void Scheduler::RunDue() {
    const double now = clock_.Time();
    const std::uint64_t frame = clock_.FrameCount();
    std::vector<std::uint64_t> gone;
    for (auto& [id, e] : entries_) {
        if (e.running || e.stopped) continue;
        if (OwnerGone(e))
            gone.push_back(id);
        else if (e.kind == WaitKind::Seconds && e.due <= now + kTimeSlack)
            due_.emplace(e.due, id);
        else if (e.kind == WaitKind::Frame && e.frameMark < frame)
            due_.emplace(now, id);
    }
    for (auto id : gone) Stop(id);
    passTime_ = now;
    while (!due_.empty()) {
        const auto [when, id] = due_.top();
        due_.pop();
        Resume(id, when);
    }
    passTime_.reset();
}

}  // namespace engine
