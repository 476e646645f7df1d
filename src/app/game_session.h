#pragma once
// One game on one data folder: the folders, preferences, clock, services and the
// playfield, and ending it (quit save or kill) and starting it again in the same process.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/game_host.h"
#include "scene/playfield.h"

namespace engine {
class FolderLock;
class PreferenceStore;
class VirtualDeviceClock;
class World;
}  // namespace engine
namespace platform {
class FakeAdNetwork;
class LocalAdNetwork;
class LocalServices;
class SimulatedAdNetwork;
}  // namespace platform

struct SessionOptions {
    std::filesystem::path dataDir;
    std::filesystem::path packagedDir;
    std::uint64_t seed = 0;
    // Headless: a virtual device clock, a scriptable ad network, an instant review flow.
    bool headless = true;
    // Headless: where the virtual clock starts (seconds since 1970, UTC), and its local
    // time minus UTC; unset, at the real time's whole second and local offset.
    std::optional<double> clockStart = std::nullopt;
    int utcOffsetSeconds = 0;
    // In a window too a virtual device clock, which follows game time and is set right by
    // jumps: a recorded game's clock, which a replay can go through again.
    bool virtualClock = false;
    // Headless with the ad overlay and the review card a player meets in the window: a
    // replay of a game played there.
    bool playerServices = false;
    // Advance runs every frame of 60 Hz, drawn, instead of jumping from one due moment to
    // the next: the reference a fast-forward must match.
    bool everyFrame = false;
    // Of settings.json, and of the analytics file; empty: the data folder. Files an earlier
    // version kept in the data folder move there at the start.
    std::filesystem::path configDir = {};
    std::filesystem::path stateDir = {};
};

// A start that could not give the player a game: nothing of it runs, no file was changed
// on its way out, and the message says what failed and in which folder.
class StartFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class GameSession final : public GameHost {
  public:
    explicit GameSession(SessionOptions options);
    ~GameSession() override;
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Where what the player must be told at a start goes (a damaged save restored from a
    // backup); the error log until set.
    void OnNotice(std::function<void(const std::string&)> sink) { notices_ = std::move(sink); }
    // Opens the data folder and runs the first frame's start, where the save is read. Throws
    // StartFailure when the folder cannot be written, another game or export uses it, or a
    // file of it cannot be used; the game is then not running. The folder stays this
    // session's until the game quits or is killed.
    void Start();
    const playfield::Playfield& Scene() const { return scene_; }
    // The ad network with the overlay a player closes; null with the scripted one.
    platform::LocalAdNetwork* PlayerAds() const { return playerAds_; }

    engine::World& World() override;
    bool Running() const override { return world_ != nullptr; }
    void Advance(double seconds) override;
    void JumpClock(double seconds) override;
    nlohmann::json State() override;
    nlohmann::json Events() override;
    std::string ScriptAds(std::string_view answer) override;
    void Screenshot(const std::filesystem::path& file) override;
    void Quit() override;
    void Kill() override;
    void Restart() override;

  private:
    // `replacedNow`: the save was just put in place, so its offline time starts now.
    void BeginScene(const std::string& notice, bool replacedNow = false);
    // Ends the scene with its quit save, imports `file` (an exported save, or a backup to
    // restore) and starts a new scene on it, in the same world, so that a window drawing
    // the world goes on.
    void ReplaceSave(const std::filesystem::path& file);
    // Ends the scene, stores the reset of the shaft and starts a new scene on it, in the same
    // world, as ReplaceSave does.
    void ResetShaft();
    void DestroyScene();
    void EndScene();
    // Keeps in the preferences how far ahead of real time a virtual clock writes its stamps.
    void NoteClockAhead();
    void Stop();

    SessionOptions options_;
    std::unique_ptr<engine::FolderLock> folder_;
    std::function<void(const std::string&)> notices_;
    std::unique_ptr<engine::VirtualDeviceClock> clock_;
    std::unique_ptr<engine::PreferenceStore> prefs_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<platform::LocalServices> services_;
    std::unique_ptr<platform::SimulatedAdNetwork> ads_;
    platform::FakeAdNetwork* fakeAds_ = nullptr;
    platform::LocalAdNetwork* playerAds_ = nullptr;
    playfield::Playfield scene_;
    nlohmann::json pastEvents_ = nlohmann::json::array();  // of the runs before a restart
};
