#pragma once
// Writes of the player's files that failed while the game goes on. The values stay in
// memory and the next change of the same file writes them again, so a failure is told
// once per file until a write of that file succeeds again. A change the game refused
// because it could not be stored (a purchase, a reward) is told every time.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class WriteTrouble {
  public:
    using Listener = std::function<void(const std::string& message)>;

    static void Failed(const std::string& file, const std::string& message);
    static void Succeeded(const std::string& file);
    static void Refused(const std::string& message);

    // Where the player hears of it (the alert panel); every message is also logged.
    static void Listen(Listener listener);
    // The messages told since the last call, oldest first (the automation's answers).
    static std::vector<std::string> TakeTold();
    // Forgets the files in trouble and the untaken messages, as a new process would.
    static void Reset();
};

}  // namespace engine
