#pragma once
// Plays the game's clips through SDL_mixer. Without an audio device it stays silent.
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace frontend {

class SoundPlayer {
  public:
    // Opens the device and makes every named clip now.
    explicit SoundPlayer(const std::vector<std::string>& clips);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void Play(const std::string& clip);  // a clip not made yet is made on first use
    bool Muted() const { return muted_; }
    void SetMuted(bool muted);  // kept in the preference store under MuteKey
    bool Open() const { return open_; }

    static constexpr const char* MuteKey = "SoundMuted";
    // Every clip name of the game's sound manager that is installed, plus its fixed ones.
    static std::vector<std::string> GameClips();

  private:
    Mix_Chunk* Chunk(const std::string& clip);
    bool open_ = false;
    bool muted_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace frontend
