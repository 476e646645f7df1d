#pragma once
// Plays the game's clips through SDL_mixer. Without an audio device it stays silent.
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
struct SDL_Thread;

namespace frontend {

class SoundPlayer {
  public:
    // Opens the device and makes every named clip on a thread of its own, so a window's
    // first frame does not wait for either; clips played before that are not heard.
    // Without `inBackground` nothing opens until OpenHere.
    explicit SoundPlayer(const std::vector<std::string>& clips, bool inBackground = true);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void Play(const std::string& clip);  // a clip not made yet is made on first use
    // The player's sound setting, which the settings panel changes too; without a
    // preference store it lives only as long as the player.
    bool Muted() const;
    void SetMuted(bool muted);
    // The player's volume setting, 0..100, applied to every clip; 100 without a preference store.
    int Volume() const;
    bool Open();  // waits for the device to be opened or given up
    // Opens the device and makes the clips on this thread, when that was left for later (a
    // browser page has no threads, and lets sound start only after the player's tap).
    void OpenHere();

    // Every clip name of the game's sound manager that is installed, plus its fixed ones.
    static std::vector<std::string> GameClips();

  private:
    struct Device;
    static int OpenDevice(void* self);  // the opening thread
    Device* Ready();                    // the opened device once the opening thread is done, else null
    Mix_Chunk* Chunk(Device& device, const std::string& clip);

    bool mutedHere_ = false;
    std::vector<std::string> clips_;
    // An SDL thread, so that SDL frees what it keeps for the thread when it ends.
    SDL_Thread* opening_ = nullptr;
    std::atomic<bool> opened_{false};  // the thread has set device_
    std::unique_ptr<Device> device_;
    bool settled_ = false;
};

}  // namespace frontend
