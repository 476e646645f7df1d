/*
 * Passes clip names to the shared sink, with one registered manager supplying the names for static
 * calls; with no sink set, nothing is played.
 */
#include "kit/sound_manager.h"

#include "engine/node.h"
#include "engine/random.h"
#include "engine/world.h"

void SoundManager::Awake() {
    if (!instance) {
        instance = this;
        return;
    }
    // A later manager removes its own node, and the first stays registered.
    if (instance != this) GetWorld()->Destroy(GetNode());
}

void SoundManager::OnDestroy() {
    // The check keeps a departing duplicate from unregistering the first.
    if (instance == this) instance = nullptr;
}

void SoundManager::PlaySoundOnce(const std::string& clip) {
    if (sink) sink(clip);
}

void SoundManager::PlayRandom(const std::vector<std::string>& clips) {
    if (clips.empty()) return;
    PlaySoundOnce(clips[static_cast<std::size_t>(engine::Random::Cosmetic().Range(0, static_cast<int>(clips.size())))]);
}

void SoundManager::PlayDragonSound() { PlayRandom(dragonSound); }
void SoundManager::PlayCoinCollectionSound() { PlayRandom(coinCollection); }

void SoundManager::Play(const std::string SoundManager::*clip) {
    if (instance) instance->PlaySoundOnce(instance->*clip);
}
