#pragma once
// Runs the timed sequences of one world (coroutine.h). Sequences waiting for seconds are
// resumed by due time, then start order; a wait made while catching up within one frame
// is resumed in that same frame when it is already due, so long frames lose no time.
// A sequence started by a running sequence counts its waits from that one's due time.
// Waits are kept by due time, so a frame touches only the sequences it resumes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/clock.h"
#include "engine/coroutine.h"

namespace engine {

class Behaviour;

class Scheduler {
  public:
    explicit Scheduler(const GameClock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the sequence at once up to its first wait and returns its id (still valid for
    // Stop when it already ended). Invokes share the machinery but are named and
    // cancelled apart from sequences.
    std::uint64_t Start(const Behaviour* owner, Task task, std::string name, bool invoke = false);
    void Stop(std::uint64_t id);
    void StopNamed(const Behaviour* owner, const std::string& name, bool invoke);
    void StopKind(const Behaviour* owner, bool invoke);  // all sequences, or all invokes
    void StopOwner(const Behaviour* owner);              // everything it owns
    bool IsRunning(const Behaviour* owner, const std::string& name, bool invoke) const;
    std::size_t Count() const { return entries_.size(); }

    // Called by the world: one fixed step, fixed steps that nobody waits for, and the
    // sequence pass of a frame.
    void RunFixedStep();
    void SkipFixedSteps(std::uint64_t steps) { fixedSteps_ += steps; }
    void RunDue();
    // What the world needs to know to jump ahead: the earliest due time of a seconds
    // wait (infinity if none), and whether any sequence waits for a frame or a fixed step.
    double NextDue();
    bool WaitsForFrame() const { return waiting_[Index(WaitKind::Frame)] > 0; }
    bool WaitsForFixedStep() const { return waiting_[Index(WaitKind::FixedStep)] > 0; }

    // Called by the awaiters of coroutine.h.
    enum class WaitKind { None, Seconds, Frame, FixedStep };
    void Suspend(std::uint64_t id, Task::Handle leaf, WaitKind kind, double due);

  private:
    struct Entry {
        const Behaviour* owner = nullptr;
        std::weak_ptr<char> ownerToken;
        std::string name;
        bool invoke = false;
        Task::Handle root;
        Task::Handle leaf;  // the innermost suspended frame
        WaitKind kind = WaitKind::None;
        double due = 0;
        std::uint64_t frameMark = 0;  // frame or fixed step in which the wait was made
        std::uint64_t wait = 0;       // counts its waits, so a stale queue item is known
        bool running = false;
        bool stopped = false;
    };
    // A wait in one of the queues: (due time, id, which wait of that entry).
    using Due = std::tuple<double, std::uint64_t, std::uint64_t>;
    using DueQueue = std::priority_queue<Due, std::vector<Due>, std::greater<Due>>;
    struct Waiter {
        std::uint64_t id, wait;
    };

    static constexpr std::size_t Index(WaitKind kind) { return static_cast<std::size_t>(kind); }
    // The entry that waits this wait, if it still does.
    Entry* Waiting(std::uint64_t id, std::uint64_t wait, WaitKind kind);
    // Resumes one sequence; ends it when it finishes, throws or was stopped meanwhile.
    void Resume(std::uint64_t id, double logicalTime);
    using Entries = std::unordered_map<std::uint64_t, Entry>;
    void End(Entries::iterator it);
    void SetKind(Entry& e, WaitKind kind);
    template <class Pred>
    void StopMatching(Pred pred);
    bool OwnerGone(const Entry& e) const;

    const GameClock& clock_;
    Entries entries_;                             // by id, which counts starts
    std::vector<Entries::node_type> spareNodes_;  // of ended sequences, for the next starts
    std::optional<double> resumingAt_;            // logical time of the sequence running now
    DueQueue seconds_;                            // seconds waits by due time
    std::vector<Waiter> frameWaiters_, fixedWaiters_;
    std::vector<Waiter> spareWaiters_;  // keeps its capacity from pass to pass
    std::size_t waiting_[4] = {};       // entries by the kind of their last wait
    // During the sequence pass: what is due in this frame, by due time then start order.
    DueQueue due_;
    std::optional<double> passTime_;
    std::uint64_t nextId_ = 1;
    std::uint64_t fixedSteps_ = 0;
};

}  // namespace engine
