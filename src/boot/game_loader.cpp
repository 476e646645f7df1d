/*
 * Draws the installation's domain, starts the outside services and moves a loading bar on frame
 * time until the panel is removed. Awake publishes the instance and settles the domain, then Start
 * launches StartServices as a coroutine whose progress the bar does not follow. Update alone
 * decides when loading counts as finished, and OnLoadingCompleted fills the bar and schedules the
 * removal. The static loadCompleted outlives the object, so a loader created after that point
 * closes its panel straight from Start.
 */
#include "boot/game_loader.h"

#include <algorithm>

#include "core/constants.h"
#include "engine/node.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/singletons.h"
#include "engine/world.h"
#include "services/firebase_manager.h"
#include "services/rate_game.h"
#include "services/tenjin_manager.h"
#include "services/video_ads_manager.h"

namespace Tolvo {

void GameLoader::SetDomain() {
    if (engine::Prefs::HasKey(Constants::domainId)) return;
    // The upper bound is exclusive, so the draw gives 1, 2, 3 or 4.
    engine::Prefs::SetInt(Constants::domainId, engine::Random::Shared().Range(1, 5));
}

void GameLoader::Awake() {
    Instance = this;
    SetDomain();
}

void GameLoader::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameLoader::Start() {
    StartCoroutine(StartServices(), "StartServices");
    if (loadCompleted) CloseLoadingPanel();
    progressStep = 0.1f;
    elapsedLimit = 0.25f;
    maxProgress = 0.9f;
}

engine::Task GameLoader::StartServices() {
    FirebaseManager::GetInstance().Init();
    VideoAdsManager::GetInstance().Init();
    TenjinManager::GetInstance().Init();
    co_await time;
}

void GameLoader::Update(float dt) {
    if (!loadCompleted) {
        totalTimeElapsed += dt;
        if (totalTimeElapsed >= 3.0f) OnLoadingCompleted();
    }
    elapsed += dt;
    if (elapsed >= elapsedLimit) {
        elapsed = 0;
        // Each step takes 0.1 s longer than the one before: from an empty bar the steps fall at
        // about 0.25, 0.6, 1.05, 1.6 and 2.25 s, so the bar stands near 50% when the three seconds
        // are up.
        elapsedLimit += 0.1f;
        UpdateLoadingUI((progressBarImg ? progressBarImg->fillAmount : 0) + progressStep);
    }
}

void GameLoader::OnLoadingCompleted() {
    if (loadCompleted) return;
    loadCompleted = true;
    engine::Singletons::Register("GameLoader::loadCompleted", [] { loadCompleted = false; });
    UpdateLoadingUI(1.0f);
    Invoke(
        [this] {
            // The store rating is offered as the game comes into view, on the starts that qualify.
            RateGame::Instance().RateGameIfEligible();
            CloseLoadingPanel();
        },
        0.2, "CloseLoadingPanel");
}

void GameLoader::UpdateLoadingUI(float progress) {
    // From 0.9 upwards the bar is frozen, so steps that arrive after the jump to 100% change
    // neither the bar nor the text.
    if (!progressBarImg || progressBarImg->fillAmount >= maxProgress) return;
    progressBarImg->fillAmount = std::min(progress, 1.0f);
    if (!loadingText) return;
    loadingText->text =
        texts[currentTextIndex] + " " + std::to_string(static_cast<int>(progressBarImg->fillAmount * 100)) + "%";
    currentTextIndex = static_cast<std::uint8_t>((currentTextIndex + 1) % texts.size());
}

engine::Node& GameLoader::PanelNode() const {
    auto& node = GetNode();
    // The parent is taken only when it has a parent of its own; a loader directly under a top node
    // gives its own node, which keeps CloseLoadingPanel from destroying that top node.
    return node.Parent() && node.Parent()->Parent() ? *node.Parent() : node;
}

void GameLoader::CloseLoadingPanel() {
    if (auto* world = GetWorld()) world->Destroy(PanelNode());
}

void GameLoader::OpenLoadingPanel() { PanelNode().SetActive(true); }

}  // namespace Tolvo
