/*
 * Queues answers as closures that read the status and the server's values only when Deliver runs
 * them.
 */
#include "platform/fake_analytics.h"

namespace platform {

void FakeAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    pending_.push_back([this, done = std::move(done)] { done(status); });
}

void FakeAnalytics::FetchAsync(std::function<void(FetchStatus)> done) {
    ++fetchCount;
    pending_.push_back([this, done = std::move(done)] {
        if (fetchStatus == FetchStatus::Completed) remote_.SetFetched(serverValues);
        done(fetchStatus);
    });
}

void FakeAnalytics::Deliver() {
    // Moved out first, so an answer that asks again cannot grow the vector being looped over.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& answer : due) answer();
}

}  // namespace platform
