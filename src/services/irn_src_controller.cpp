/*
 * Answers each ad request with a fixed result, without a network behind it. Callbacks run inside
 * the call itself, so a caller must have its own state ready before asking.
 */
#include "services/irn_src_controller.h"

#include "engine/scene_instance.h"

namespace Tolvo {

void IrnSrcController::Awake() { engine::ClaimInstance(Instance, *this); }

void IrnSrcController::OnDestroy() { engine::ReleaseInstance(Instance, *this); }

IrnSrcController::~IrnSrcController() { engine::ReleaseInstance(Instance, *this); }

void IrnSrcController::Init(BoolCallback initCallback) {
    if (initCallback) initCallback(true);
}

void IrnSrcController::LoadRewardedAd(const std::string&, BoolCallback adLoadCallback) {
    if (adLoadCallback) adLoadCallback(false);
}

void IrnSrcController::ShowRewardedAd(BoolCallback closeCallback) {
    // False means that no reward was earned.
    if (closeCallback) closeCallback(false);
}

void IrnSrcController::LoadInterstitialAd(const std::string&, BoolCallback adLoadCallback) {
    if (adLoadCallback) adLoadCallback(false);
}

void IrnSrcController::ShowIterstitialAd(Callback closeCallback) {
    // The close is reported although nothing was shown, so a caller waiting for it can carry on.
    if (closeCallback) closeCallback();
}

}  // namespace Tolvo
