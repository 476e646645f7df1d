#include "screens/guidance_line.h"

#include "core/app_delegate.h"
#include "engine/node.h"
#include "model/guide.h"

namespace {
constexpr double kRefreshEvery = 0.5;
}

void GuidanceLine::Start() {
    Refresh();
    InvokeRepeating([this] { Refresh(); }, kRefreshEvery, kRefreshEvery, "Refresh");
}

void GuidanceLine::Refresh() {
    // Before the save is read there is no chain to tell about.
    const bool shown = AppDelegate::IsUserInfoLoaded() && guide::TutorialOver();
    if (plate) plate->SetActive(shown);
    if (!shown) return;
    if (goal) goal->text = guide::NextGoal();
    if (heldBack) heldBack->text = guide::HeldBackBy();
}
