/*
 * Keeps the bookkeeping common to the simulated networks. A filled load enters loaded_, ShowAd
 * takes it out and sets showing_, and the subclass's Present plays the show. Present must lead, at
 * once or later, to Dismiss or FailDisplay, which clear showing_; otherwise later shows are
 * refused. Events go through Deliver as timed calls on the world's root, so a handler does not run
 * inside the call that caused it.
 */
#include "platform/ad_network_simulated.h"

#include "engine/behaviour.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace platform {

// Sits on the world's root and runs the network's delayed deliveries as timed calls.
class AdEventDispatcher final : public engine::Behaviour {};

SimulatedAdNetwork::SimulatedAdNetwork(engine::World& world)
    : world_(world), dispatcher_(&world.Root().AddComponent<AdEventDispatcher>()) {}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    // Only touch the world while it still exists: its dispatcher dies with it.
    auto* dispatcher = dispatcher_.Get();
    // No dispatcher means the world is gone and world_ may dangle, so the banner must not be
    // touched.
    if (!dispatcher) return;
    dispatcher->CancelInvoke("");
    if (auto* banner = banner_.Get()) world_.Destroy(*banner);
}

// Events capture this, so the wrapper carries a lifetime token and drops the event if the network
// has gone by then. With no dispatcher left the event is dropped at once.
void SimulatedAdNetwork::Deliver(std::function<void()> event, double delay) {
    auto* dispatcher = dispatcher_.Get();
    if (!dispatcher) return;
    dispatcher->Invoke(
        [alive = lifetime_.Token(), event = std::move(event)] {
            if (!alive.expired()) event();
        },
        delay);
}

void SimulatedAdNetwork::Initialize(const std::string& /*sdkKey*/) {
    Deliver([this] { SdkInitialized().Emit(); });
}

void SimulatedAdNetwork::LoadAd(AdKind kind, const std::string& adUnitId) {
    Deliver(
        [this, kind, adUnitId] {
            // Asked when the latency has passed, not when the load was requested, so a fill
            // setting changed in between counts.
            if (LoadFills()) {
                // Recorded before the event, so a handler of loaded finds IsAdReady true and can
                // show the ad directly.
                loaded_.emplace(kind, adUnitId);
                Events(kind).loaded.Emit(adUnitId);
            } else {
                Events(kind).loadFailed.Emit(adUnitId, kNoFill);
            }
        },
        LoadLatency());
}

bool SimulatedAdNetwork::IsAdReady(AdKind kind, const std::string& adUnitId) const {
    return loaded_.contains({kind, adUnitId});
}

void SimulatedAdNetwork::ShowAd(AdKind kind, const std::string& adUnitId) {
    // One ad on screen at a time, and a shown ad is used up.
    if (showing_ || loaded_.erase({kind, adUnitId}) == 0) {
        Deliver([this, kind, adUnitId] { Events(kind).displayFailed.Emit(adUnitId, kNotReady); });
        return;
    }
    // Must be set before Present, which may finish the whole show before it returns. Set
    // afterwards, it would stay true and block later shows.
    showing_ = true;
    Present(kind, adUnitId);
}

void SimulatedAdNetwork::Display(AdKind kind, const std::string& adUnitId) {
    Deliver([this, kind, adUnitId] { Events(kind).displayed.Emit(adUnitId); });
}

void SimulatedAdNetwork::GrantReward(const std::string& adUnitId) {
    Deliver([this, adUnitId] { Events(AdKind::Rewarded).receivedReward.Emit(adUnitId, AdReward{"Reward", 1}); });
}

void SimulatedAdNetwork::Dismiss(AdKind kind, const std::string& adUnitId) {
    // Cleared at once while hidden arrives later, so a handler of hidden may already ask for the
    // next show.
    showing_ = false;
    Deliver([this, kind, adUnitId] { Events(kind).hidden.Emit(adUnitId); });
}

void SimulatedAdNetwork::FailDisplay(AdKind kind, const std::string& adUnitId, int errorCode) {
    showing_ = false;
    Deliver([this, kind, adUnitId, errorCode] { Events(kind).displayFailed.Emit(adUnitId, errorCode); });
}

void SimulatedAdNetwork::CreateBanner(const std::string& adUnitId) {
    bannerAdUnitId_ = adUnitId;
    // A repeated call keeps the existing banner and only changes the ad unit that ShowBanner and
    // HideBanner answer to.
    if (banner_) return;
    auto& banner = world_.Root().AddChild("Banner");
    banner.rect.anchorMin = banner.rect.anchorMax = {0.5f, 0};
    banner.rect.pivot = {0.5f, 0};
    banner.rect.sizeDelta = {640, 100};
    banner.AddComponent<engine::Image>().color = engine::Color{0.85f, 0.85f, 0.85f, 1};
    auto& label = banner.AddComponent<engine::Label>();
    label.text = "Advertisement";
    label.fontSize = 28;
    label.color = engine::Color{0.2f, 0.2f, 0.2f, 1};
    banner.SetActive(false);
    banner_ = &banner;
}

void SimulatedAdNetwork::ShowBanner(const std::string& adUnitId) {
    // Does nothing for another ad unit or before CreateBanner.
    if (auto* banner = banner_.Get(); banner && adUnitId == bannerAdUnitId_) banner->SetActive(true);
}

void SimulatedAdNetwork::HideBanner(const std::string& adUnitId) {
    if (auto* banner = banner_.Get(); banner && adUnitId == bannerAdUnitId_) banner->SetActive(false);
}

}  // namespace platform
