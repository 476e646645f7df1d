#include "engine/write_trouble.h"

#include <set>
#include <utility>

#include "engine/log.h"
#include "engine/singletons.h"

namespace engine {

namespace {

struct Trouble {
    WriteTrouble::Listener listener;
    std::set<std::string> failing;
    std::vector<std::string> told;
};

Trouble& State() {
    static Trouble trouble;
    return trouble;
}

void Tell(const std::string& message) {
    // Forgotten with the rest of the process's state (a restart in the same process).
    Singletons::Register("WriteTrouble", WriteTrouble::Reset);
    Debug::LogError(message);
    State().told.push_back(message);
    // A copy: the listener may install another while it runs.
    if (auto listener = State().listener) listener(message);
}

}  // namespace

void WriteTrouble::Failed(const std::string& file, const std::string& message) {
    if (State().failing.insert(file).second) Tell(message);
}

void WriteTrouble::Succeeded(const std::string& file) {
    if (!State().failing.empty()) State().failing.erase(file);
}

void WriteTrouble::Refused(const std::string& message) { Tell(message); }

void WriteTrouble::Listen(Listener listener) { State().listener = std::move(listener); }

std::vector<std::string> WriteTrouble::TakeTold() { return std::exchange(State().told, {}); }

void WriteTrouble::Reset() {
    State().failing.clear();
    State().told.clear();
}

}  // namespace engine
