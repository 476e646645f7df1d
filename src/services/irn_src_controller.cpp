#include "services/irn_src_controller.h"

#include "engine/world.h"

namespace Tolvo {

void IrnSrcController::Awake() {
    if (Instance && Instance != this) {
        GetWorld()->Destroy(GetNode());
        return;
    }
    Instance = this;
}

void IrnSrcController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// A world that ends frees its nodes without OnDestroy.
IrnSrcController::~IrnSrcController() {
    if (Instance == this) Instance = nullptr;
}

void IrnSrcController::Init(BoolCallback initCallback) {
    if (initCallback) initCallback(true);
}

void IrnSrcController::LoadRewardedAd(const std::string&, BoolCallback adLoadCallback) {
    if (adLoadCallback) adLoadCallback(false);
}

void IrnSrcController::ShowRewardedAd(BoolCallback closeCallback) {
    if (closeCallback) closeCallback(false);
}

void IrnSrcController::LoadInterstitialAd(const std::string&, BoolCallback adLoadCallback) {
    if (adLoadCallback) adLoadCallback(false);
}

void IrnSrcController::ShowIterstitialAd(Callback closeCallback) {
    if (closeCallback) closeCallback();
}

}  // namespace Tolvo
