#pragma once
// Runs the timed sequences of one world (coroutine.h). Sequences waiting for seconds are
// resumed by due time, then start order; a wait made while catching up within one frame
// is resumed in that same frame when it is already due, so long frames lose no time.
// A sequence started by a running sequence counts its waits from that one's due time.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <string>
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

    // Called by the world: one fixed step, and the sequence pass of a frame.
    void RunFixedStep();
    void RunDue();

    // Called by the awaiters of coroutine.h.
    enum class WaitKind { Seconds, Frame, FixedStep };
    void Suspend(std::uint64_t id, Task::Handle leaf, WaitKind kind, double due);

  private:
    struct Entry {
        const Behaviour* owner = nullptr;
        std::weak_ptr<char> ownerToken;
        std::string name;
        bool invoke = false;
        Task::Handle root;
        Task::Handle leaf;  // the innermost suspended frame
        WaitKind kind = WaitKind::Frame;
        double due = 0;
        std::uint64_t frameMark = 0;  // frame or fixed step in which the wait was made
        bool running = false;
        bool stopped = false;
    };

    // Resumes one sequence; ends it when it finishes, throws or was stopped meanwhile.
    void Resume(std::uint64_t id, double logicalTime);
    void End(std::map<std::uint64_t, Entry>::iterator it);
    template <class Pred>
    void StopMatching(Pred pred);
    bool OwnerGone(const Entry& e) const;

    const GameClock& clock_;
    std::map<std::uint64_t, Entry> entries_;  // ordered by start
    std::optional<double> resumingAt_;        // logical time of the sequence running now
    // During the sequence pass: what is due in this frame, by due time then start order.
    using Due = std::pair<double, std::uint64_t>;
    std::priority_queue<Due, std::vector<Due>, std::greater<Due>> due_;
    std::optional<double> passTime_;
    std::uint64_t nextId_ = 1;
    std::uint64_t fixedSteps_ = 0;
    std::ptrdiff_t fixedWaits_ = 0;  // entries waiting for a fixed step
};

}  // namespace engine
