/*
 * Opens the mixer, synthesises the clips and plays them by name. OpenDevice does the slow work,
 * either on a thread started by the constructor or on the caller's through OpenHere, and sets
 * opened_ when it is done. Until then Play drops its sounds and does not wait. Once settled_ is
 * set there is no thread left to join, and a null device_ means that audio could not be opened.
 */
#include "frontend/sound_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "core/player_settings.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "frontend/sound_synth.h"
#include "kit/sound_manager.h"

namespace frontend {

namespace {
Mix_Chunk* MakeChunk(const std::string& clip) {
    // The device must be open by now, as the mixer converts to its format. The buffer is read in
    // place and the chunk keeps its own samples, so wav may go when this returns.
    const std::vector<std::uint8_t> wav = ToWav(SynthesizeClip(clip));
    // The mixer converts the WAV to the device's own format.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) engine::Debug::LogError("Sound " + clip + ": " + Mix_GetError());
    return chunk;
}
}  // namespace

// The open device and the clips made for it; closes both when destroyed.
struct SoundPlayer::Device {
    std::map<std::string, Mix_Chunk*> chunks;
    // The order matters: channels stop before the chunks they play are freed, and the mixer closes
    // before the audio subsystem. Clips that failed are stored as null, which Mix_FreeChunk
    // ignores.
    ~Device() {
        Mix_HaltChannel(-1);
        for (auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

std::vector<std::string> SoundPlayer::GameClips() {
    const SoundManager defaults;
    // With no manager alive, a default one supplies the clip names.
    const SoundManager& manager = SoundManager::Instance() ? *SoundManager::Instance() : defaults;
    std::vector<std::string> clips{manager.landUnlock,        manager.tapButton,   manager.castleLevelUp,
                                   manager.glassStandLevelUp, manager.crossButton, manager.landLevelUp,
                                   manager.cashCollect,       manager.freeReward,  manager.tapReward,
                                   manager.rewardBoxOpen,     manager.boost,       manager.castleDoor};
    clips.insert(clips.end(), manager.dragonSound.begin(), manager.dragonSound.end());
    clips.insert(clips.end(), manager.coinCollection.begin(), manager.coinCollection.end());
    return clips;
}

SoundPlayer::SoundPlayer(const std::vector<std::string>& clips, bool inBackground) : clips_(clips) {
    if (!inBackground) return;
    // The thread works on this object and reads clips_, so neither may change or go away until it
    // is joined.
    opening_ = SDL_CreateThread(&SoundPlayer::OpenDevice, "sound", this);
    if (!opening_) {
        engine::Debug::LogWarning(std::string("No audio: ") + SDL_GetError());
        settled_ = true;
    }
}

int SoundPlayer::OpenDevice(void* self) {
    auto& player = *static_cast<SoundPlayer*>(self);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Debug::LogWarning(std::string("No audio: ") + SDL_GetError());
    } else if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::Debug::LogWarning(std::string("No audio: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        Mix_AllocateChannels(16);
        auto device = std::make_unique<Device>();
        for (const std::string& clip : player.clips_)
            if (!device->chunks.contains(clip)) device->chunks[clip] = MakeChunk(clip);
        player.device_ = std::move(device);
    }
    // Pairs with the acquire in Ready: whoever sees true also sees the finished device_. It is set
    // after a failure too, so that callers stop holding off.
    player.opened_.store(true, std::memory_order_release);
    return 0;
}

// Joins the opening thread before the members it uses are destroyed.
SoundPlayer::~SoundPlayer() { Open(); }

void SoundPlayer::OpenHere() {
    if (settled_ || opening_) return;
    OpenDevice(this);
    settled_ = true;
}

bool SoundPlayer::Open() {
    // Blocks until the thread ends. settled_ keeps a second call from joining it again.
    if (!settled_) {
        SDL_WaitThread(opening_, nullptr);
        settled_ = true;
    }
    return device_ != nullptr;
}

SoundPlayer::Device* SoundPlayer::Ready() {
    // Past this test the thread has finished its work, so the join in Open hardly waits.
    if (!settled_ && !opened_.load(std::memory_order_acquire)) return nullptr;
    Open();
    return device_.get();
}

Mix_Chunk* SoundPlayer::Chunk(Device& device, const std::string& clip) {
    if (auto it = device.chunks.find(clip); it != device.chunks.end()) return it->second;
    // A clip not prepared at opening is made here on its first use, on the caller's thread. A
    // failure is stored as null, so it is logged once and not tried again.
    return device.chunks[clip] = MakeChunk(clip);
}

// mutedHere_ counts only while no preferences are installed.
bool SoundPlayer::Muted() const { return engine::Prefs::Installed() ? !PlayerSettings::SoundOn() : mutedHere_; }

int SoundPlayer::Volume() const { return engine::Prefs::Installed() ? PlayerSettings::SoundVolumePercent() : 100; }

void SoundPlayer::Play(const std::string& clip) {
    if (Muted() || clip.empty()) return;
    if (Device* device = Ready())
        if (Mix_Chunk* chunk = Chunk(*device, clip)) {
            // Every channel: a slide of the volume is heard in what is playing too.
            Mix_Volume(-1, MIX_MAX_VOLUME * Volume() / 100);
            // Takes the first free channel; with all 16 busy the sound is dropped.
            Mix_PlayChannel(-1, chunk, 0);
        }
}

void SoundPlayer::SetMuted(bool muted) {
    mutedHere_ = muted;
    PlayerSettings::SetSoundOn(!muted);
    // Play only keeps new sounds from starting, so those already playing are stopped here,
    // provided the mixer is open.
    if (muted && Ready()) Mix_HaltChannel(-1);
}

}  // namespace frontend
