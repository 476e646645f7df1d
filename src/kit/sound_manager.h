#pragma once
// The game's short sounds by clip name. The front end gives them sound through the sink;
// headless runs and tests may listen there too.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

class SoundManager final : public engine::Component {
  public:
    using Sink = std::function<void(const std::string& clip)>;
    static inline Sink sink;

    static SoundManager* Instance() { return instance; }

    std::string landUnlock = "landUnlock";
    std::string tapButton = "tapButton";
    std::string castleLevelUp = "castleLevelUp";
    std::string glassStandLevelUp = "glassStandLevelUp";
    std::string crossButton = "crossButton";
    std::string landLevelUp = "landLevelUp";
    std::string cashCollect = "cashCollect";
    std::string freeReward = "freeReward";
    std::string tapReward = "tapReward";
    std::string rewardBoxOpen = "rewardBoxOpen";
    std::string boost = "boost";
    std::string castleDoor = "castleDoor";
    std::vector<std::string> dragonSound;
    std::vector<std::string> coinCollection;

    void PlaySoundOnce(const std::string& clip);
    void PlayDragonSound();
    void PlayCoinCollectionSound();

    // Plays through the registered manager; nothing when there is none.
    static void Play(const std::string SoundManager::*clip);

    // A world that ends frees its objects without OnDestroy.
    ~SoundManager() override { OnDestroy(); }
    void Awake() override;
    void OnDestroy() override;

  private:
    void PlayRandom(const std::vector<std::string>& clips);
    static inline SoundManager* instance = nullptr;
};
