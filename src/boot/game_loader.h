#pragma once
// The scene object inside the loading panel: draws the player's catalogue domain once
// per installation, starts the outside services, and runs the loading bar for three
// seconds of frame time before removing the panel. It waits for nothing.
#include <array>
#include <cstdint>
#include <string>

#include "engine/behaviour.h"
#include "engine/coroutine.h"
#include "engine/ui.h"

namespace Tolvo {

class GameLoader final : public engine::Behaviour {
  public:
    static inline GameLoader* Instance = nullptr;
    static inline bool loadCompleted = false;

    // Set up by the scene.
    engine::Image* progressBarImg = nullptr;
    engine::Label* loadingText = nullptr;

    std::array<std::string, 4> texts{"Loading", "Loading.", "Loading..", "Loading..."};
    std::uint8_t currentTextIndex = 0;
    engine::WaitSeconds time{0.2};
    float totalTimeElapsed = 0;
    float elapsed = 0;
    float elapsedLimit = 0;
    float maxProgress = 0;
    float progressStep = 0;

    // Writes "DomainId" (1 to 4) unless it exists.
    static void SetDomain();

    void OnLoadingCompleted();
    void UpdateLoadingUI(float progress);
    void CloseLoadingPanel();
    void OpenLoadingPanel();

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;
    ~GameLoader() override { OnDestroy(); }

  private:
    engine::Task StartServices();
    engine::Node& PanelNode() const;
};

}  // namespace Tolvo
