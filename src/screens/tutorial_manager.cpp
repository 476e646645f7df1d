/*
 * Loads the stored stage point on waking; InitStage casts it to a stage unchecked, so it must run
 * after Awake.
 */
#include "screens/tutorial_manager.h"

#include "engine/prefs.h"

void TutorialManager::Awake() {
    if (!instance) instance = this;
    stagePoint = engine::Prefs::GetInt("TutorialPoint", 0);
}

void TutorialManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void TutorialManager::InitStage() { stages = static_cast<TutorialStages>(stagePoint); }
