#pragma once
// Preferences that a change of the progress file writes (a tutorial step, a stamp, a key
// spent) are written into the progress file with the change, in a table of its own, and
// into the preference file after the commit. A kill between the two leaves them in the
// table, and the next start writes them into the preference file: the change lands whole.
#include <map>
#include <optional>
#include <string>

class Connection;
namespace engine {
class PreferenceStore;
}

namespace preference_journal {

using Entries = std::map<std::string, std::optional<std::string>>;  // key -> entry text, absent: deleted

// Inside the transaction of the change.
void Write(const Connection& progress, const Entries& entries);
// Once the preference file holds them.
void Clear(const Connection& progress);
// At start: entries a kill left behind go into the preference file, then leave the table.
void Replay(const Connection& progress, engine::PreferenceStore& preferences);

}  // namespace preference_journal
