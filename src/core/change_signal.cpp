/*
 * Holds one process-wide list of subscribers and calls those whose topics meet a change. Publish
 * tells them at once unless a hold is open. Held changes gather in a set, so repeats merge, and
 * the Release that brings the nesting count to zero tells them in one call.
 */
#include "core/change_signal.h"

#include <utility>
#include <vector>

#include "engine/singletons.h"

namespace {

struct Subscriber {
    int number;
    Changes topics;
    ChangeSignal::Listener listener;
};

struct Hub {
    std::vector<Subscriber> subscribers;
    int lastNumber = 0;
    int holds = 0;
    Changes pending;
};

Hub& TheHub() {
    static Hub hub;
    return hub;
}

void Tell(Changes changes) {
    // A listener may subscribe or publish: it is told from a copy.
    const std::vector<Subscriber> subscribers = TheHub().subscribers;
    for (const Subscriber& subscriber : subscribers)
        if (subscriber.topics.Meets(changes)) subscriber.listener(changes);
}

}  // namespace

int ChangeSignal::Subscribe(Changes topics, Listener listener) {
    Hub& hub = TheHub();
    if (hub.subscribers.empty()) engine::Singletons::Register("ChangeSignal", Clear);
    hub.subscribers.push_back({++hub.lastNumber, topics, std::move(listener)});
    return hub.lastNumber;
}

void ChangeSignal::Unsubscribe(int subscription) {
    std::erase_if(TheHub().subscribers, [subscription](const Subscriber& s) { return s.number == subscription; });
}

void ChangeSignal::Clear() { TheHub() = Hub{}; }

void ChangeSignal::Publish(Change change) {
    Hub& hub = TheHub();
    if (hub.holds > 0) {
        hub.pending.Add(change);
        return;
    }
    Tell({change});
}

void ChangeSignal::Hold() { ++TheHub().holds; }

void ChangeSignal::Release() {
    Hub& hub = TheHub();
    // A Release with no open hold, as after Clear, does nothing.
    if (hub.holds == 0 || --hub.holds > 0) return;
    // Emptied before telling, so a listener that itself holds and releases does not send the same
    // set again.
    const Changes pending = std::exchange(hub.pending, Changes{});
    if (!pending.Empty()) Tell(pending);
}
