#pragma once
// A late game for the benchmarks: 25 floors unlocked at an automated level, each with its
// own creature working by itself, on a scratch data folder, started and stopped as the
// binary does.
#include <filesystem>
#include <memory>

#include "screens/panel_template_registry.h"

namespace engine {
class PreferenceStore;
class World;
}  // namespace engine
namespace platform {
class FakeAdNetwork;
class LocalServices;
}  // namespace platform

class LateGame {
  public:
    static constexpr int kFloors = 25;

    // Makes the save, then plays it past the loader.
    explicit LateGame(std::filesystem::path packaged);
    ~LateGame();
    LateGame(const LateGame&) = delete;
    LateGame& operator=(const LateGame&) = delete;

    engine::World& World() { return *world_; }
    // Ends the game as the binary does, and starts it again on the same save (its loader to come).
    void Stop();
    void Start();

  private:
    void Promote();

    std::filesystem::path dir_;
    PanelTemplateRegistry panels_;
    std::unique_ptr<engine::PreferenceStore> prefs_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<platform::LocalServices> services_;
    std::unique_ptr<platform::FakeAdNetwork> ads_;
};

// The packaged data: $DS_PACKAGED_DIR, else ../packaged beside the binary.
std::filesystem::path PackagedDir(const char* argv0);
