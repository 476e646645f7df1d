/*
 * Keeps a list of names and forget functions in order of registration; ForgetAll empties it and
 * calls them from the back.
 */
#include "engine/singletons.h"

namespace engine {
namespace {

struct Entry {
    std::string name;
    std::function<void()> forget;
};

std::vector<Entry>& Entries() {
    // Built on first use, so it is ready even for registrations made during static initialization.
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void Singletons::Register(std::string name, std::function<void()> forget) {
    auto& entries = Entries();
    // Drops the old entry, so the name moves to the newest place.
    std::erase_if(entries, [&](const Entry& entry) { return entry.name == name; });
    entries.push_back({std::move(name), std::move(forget)});
}

void Singletons::ForgetAll() {
    // Taken first: forgetting one instance may make or register another.
    std::vector<Entry> entries = std::move(Entries());
    Entries().clear();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) it->forget();
}

std::vector<std::string> Singletons::Registered() {
    std::vector<std::string> names;
    for (const Entry& entry : Entries()) names.push_back(entry.name);
    return names;
}

}  // namespace engine
