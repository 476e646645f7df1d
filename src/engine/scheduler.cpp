#include "engine/scheduler.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <limits>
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
    // Destroying a frame runs its locals' destructors, which may call Stop. Those calls then find
    // an empty entries_ and cannot disturb the map this loop reads.
    auto entries = std::move(entries_);
    entries_.clear();
    std::vector<std::uint64_t> ids;
    for (auto& [id, e] : entries) ids.push_back(id);
    std::sort(ids.begin(), ids.end());  // in start order, as they were started
    for (auto id : ids) entries.at(id).root.destroy();
}

std::uint64_t Scheduler::Start(const Behaviour* owner, Task task, std::string name, bool invoke) {
    auto root = task.Release();
    const std::uint64_t id = nextId_++;
    if (!root) return id;
    auto& p = root.promise();
    p.scheduler = this;
    p.sequenceId = id;
    // An ended sequence's map node carries the new one, so a start allocates no node.
    Entry* entry = nullptr;
    if (spareNodes_.empty()) {
        entry = &entries_.try_emplace(id).first->second;
    } else {
        auto node = std::move(spareNodes_.back());
        spareNodes_.pop_back();
        node.key() = id;
        entry = &entries_.insert(std::move(node)).position->second;
    }
    Entry& e = *entry;
    ++waiting_[Index(WaitKind::None)];
    e.owner = owner;
    if (owner) e.ownerToken = owner->LifetimeToken();
    e.name = std::move(name);
    e.invoke = invoke;
    e.root = root;
    e.leaf = root;
    Resume(id, resumingAt_.value_or(clock_.Time()));
    return id;
}

void Scheduler::SetKind(Entry& e, WaitKind kind) {
    // waiting_ counts the entries of each kind: Start adds one, this moves it and End takes it
    // away, so a kind changed elsewhere would upset the counts.
    --waiting_[Index(e.kind)];
    ++waiting_[Index(kind)];
    e.kind = kind;
}

void Scheduler::Suspend(std::uint64_t id, Task::Handle leaf, WaitKind kind, double due) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    Entry& e = it->second;
    e.leaf = leaf;
    SetKind(e, kind);
    e.due = due;
    // A new number makes records of earlier waits stale without searching the queues for them.
    ++e.wait;
    switch (kind) {
        case WaitKind::Seconds:
            // A wait that also enters due_ leaves this copy behind, which goes stale once the
            // sequence waits again or ends.
            seconds_.emplace(due, id, e.wait);
            // Catching up on a long frame: already due again, so it runs in this pass. Its
            // due time is later than the one it was resumed at, so the pass always ends.
            if (passTime_ && due <= *passTime_ + kTimeSlack) due_.emplace(due, id, e.wait);
            break;
        case WaitKind::Frame:
            // Marks the frame in which the wait began: one begun in frame 7 is passed over by a
            // RunDue in frame 7 and resumed in frame 8.
            e.frameMark = clock_.FrameCount();
            frameWaiters_.push_back({id, e.wait});
            break;
        case WaitKind::FixedStep:
            e.frameMark = fixedSteps_;
            fixedWaiters_.push_back({id, e.wait});
            break;
        case WaitKind::None: break;
    }
}

Scheduler::Entry* Scheduler::Waiting(std::uint64_t id, std::uint64_t wait, WaitKind kind) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return nullptr;
    Entry& e = it->second;
    return e.wait == wait && e.kind == kind && !e.running && !e.stopped ? &e : nullptr;
}

// The pointer alone cannot tell, as it may outlive its object; the expired token does. A sequence
// without an owner never counts as gone.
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
    // Resumes can nest, because a running sequence may start another. The outer time is put back
    // afterwards so that later starts in the outer sequence still use it.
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
    // A sequence stopped while it ran is destroyed here, once control has left its frame.
    if (e.stopped || e.root.done()) End(it);
}

void Scheduler::End(Entries::iterator it) {
    // Erase first: the frame's locals may call back into the scheduler as they go.
    auto root = it->second.root;
    --waiting_[Index(it->second.kind)];
    auto node = entries_.extract(it);
    node.mapped() = Entry{};  // lets go of the owner's token and the name
    spareNodes_.push_back(std::move(node));
    root.destroy();
}

template <class Pred>
void Scheduler::StopMatching(Pred pred) {
    // Ids are gathered first because Stop erases entries. Ending one sequence may end another on
    // the list, and Stop ignores an id that is gone.
    std::vector<std::uint64_t> ids;
    for (auto& [id, e] : entries_)
        if (pred(e)) ids.push_back(id);
    std::sort(ids.begin(), ids.end());  // in start order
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
    // A sequence told to stop during its own run no longer counts, though its entry lasts until
    // Resume regains control.
    for (auto& [id, e] : entries_)
        if (e.owner == owner && e.invoke == invoke && e.name == name && !e.stopped) return true;
    return false;
}

void Scheduler::RunFixedStep() {
    // Counted before the check below: a wait begun at count 4 is ready when this makes it 5. One
    // begun during the resumes is marked 5 and runs at 6.
    ++fixedSteps_;
    if (fixedWaiters_.empty()) return;
    auto waiters = std::move(fixedWaiters_);
    fixedWaiters_.clear();
    std::vector<std::uint64_t> ready;  // in start order, as they were resumed before
    for (const Waiter& w : waiters) {
        const Entry* e = Waiting(w.id, w.wait, WaitKind::FixedStep);
        if (!e) continue;
        if (e->frameMark < fixedSteps_)
            ready.push_back(w.id);
        else
            fixedWaiters_.push_back(w);
    }
    std::sort(ready.begin(), ready.end());
    // A sequence ended by an earlier one in this loop has left entries_, and Resume returns at
    // once for it.
    for (auto id : ready) Resume(id, clock_.Time());
}

double Scheduler::NextDue() {
    while (!seconds_.empty()) {
        const auto& [due, id, wait] = seconds_.top();
        // Stale records on top are removed until a live one shows, so a stopped sequence never
        // sets the next due time. Infinity means that no timed wait is left.
        if (Waiting(id, wait, WaitKind::Seconds)) return due;
        seconds_.pop();
    }
    return std::numeric_limits<double>::infinity();
}

void Scheduler::RunDue() {
    const double now = clock_.Time();
    const std::uint64_t frame = clock_.FrameCount();
    // The slack lets a wait due at 0.3 run when the summed clock shows 0.29999999.
    while (!seconds_.empty() && std::get<0>(seconds_.top()) <= now + kTimeSlack) {
        due_.push(seconds_.top());
        seconds_.pop();
    }
    if (!frameWaiters_.empty()) {
        // Swapped with a kept vector, so that no frame allocates for its waiters.
        std::vector<Waiter> waiters;
        waiters.swap(spareWaiters_);
        // The filled list is now local and frameWaiters_ is empty, so waits pushed back below do
        // not mix with the list being walked.
        waiters.swap(frameWaiters_);
        for (const Waiter& w : waiters) {
            const Entry* e = Waiting(w.id, w.wait, WaitKind::Frame);
            if (!e) continue;
            if (e->frameMark < frame)
                due_.emplace(now, w.id, w.wait);
            else
                frameWaiters_.push_back(w);
        }
        waiters.clear();
        spareWaiters_.swap(waiters);
    }
    // Set only during the loop, so that Suspend can add to this pass. In a pass at 1.25, a
    // sequence resumed at 1.0 that waits until 1.1 runs again here, while one waiting until 1.3
    // stays for later.
    passTime_ = now;
    while (!due_.empty()) {
        const auto [when, id, wait] = due_.top();
        due_.pop();
        auto it = entries_.find(id);
        // Checked again because a sequence resumed earlier in the pass may have stopped this one.
        // The kind is not compared, since due_ mixes timed and frame waits.
        if (it == entries_.end() || it->second.wait != wait || it->second.running || it->second.stopped) continue;
        // Passes the due time and not the clock's, so lateness of the frame does not enter the
        // sequence's logical time.
        Resume(id, when);
    }
    passTime_.reset();
}

}  // namespace engine
