/*
 * Loads and shows rewarded videos, interstitials and the banner through the current ad network,
 * and turns the network's signals into calls on the callbacks kept here. Init subscribes to the
 * start signal and then starts the SDK; once it is up, the ad signals are subscribed and the
 * caller is told. A load or show request first stores its callback, then asks the network, and the
 * matching handler later calls whatever is stored. There is one slot for each purpose, so a newer
 * request replaces the callback of an older one.
 */
#include "services/applovin_controller.h"

#include "engine/lifetime.h"
#include "engine/log.h"
#include "engine/scene_instance.h"
#include "platform/settings.h"

namespace Tolvo {

namespace {

using platform::AdKind;
using platform::AdNetwork;

// A stored callback may replace itself while it runs (a close that starts the next
// show), so it is called through a copy.
template <class F, class... Args>
void CallIfSet(const F& callback, Args... args) {
    if (!callback) return;
    // Assigning to a std::function destroys its old target with its captures, so without this copy
    // a callback that starts the next show would go on running with its captured values gone.
    const F copy = callback;
    copy(args...);
}

}  // namespace

void ApplovinController::Awake() { engine::ClaimInstance(Instance, *this); }

void ApplovinController::OnDestroy() { engine::ReleaseInstance(Instance, *this); }

// Repeats the release done in OnDestroy to cover an object destroyed without that call: other code
// reaches the adapter through the raw Instance pointer.
ApplovinController::~ApplovinController() { engine::ReleaseInstance(Instance, *this); }

// The SDK outlives any scene object, so its handlers hold the adapter weakly.
template <class... Args>
void ApplovinController::Listen(platform::AdSignal<Args...>& signal, void (ApplovinController::*handler)(Args...)) {
    // The weak handle is resolved at each signal, so a signal that comes after the adapter is gone
    // does nothing.
    signal.Subscribe([self = engine::Weak<ApplovinController>(this), handler](Args... args) {
        if (auto* controller = self.Get()) (controller->*handler)(args...);
    });
}

void ApplovinController::Init(BoolCallback initCallback) {
    auto* network = AdNetwork::Current();
    if (!network) {
        engine::Debug::LogError("ApplovinController: no ad network to start");
        return;
    }
    // Subscribed before Initialize is called, so a start signal sent during that call is not
    // missed.
    network->SdkInitialized().Subscribe(
        [self = engine::Weak<ApplovinController>(this), initCallback = std::move(initCallback)] {
            auto* controller = self.Get();
            if (!controller) return;
            // The ad signals are subscribed before initCallback runs, so the caller may load an ad
            // from inside it and still get the answer.
            controller->InitRewardedAd();
            controller->InitInterstitialAd();
            controller->InitBannerAd();
            CallIfSet(initCallback, true);
        });
    network->Initialize(platform::Settings::Current().sdkKey);
}

void ApplovinController::InitRewardedAd() {
    auto* network = AdNetwork::Current();
    if (!network) return;
    auto& events = network->Events(AdKind::Rewarded);
    Listen(events.loaded, &ApplovinController::OnRewardedAdLoadedEvent);
    Listen(events.loadFailed, &ApplovinController::OnRewardedAdFailedEvent);
    Listen(events.displayFailed, &ApplovinController::OnRewardedAdFailedToDisplayEvent);
    Listen(events.displayed, &ApplovinController::OnRewardedAdDisplayedEvent);
    Listen(events.clicked, &ApplovinController::OnRewardedAdClickedEvent);
    Listen(events.hidden, &ApplovinController::OnRewardedAdDismissedEvent);
    Listen(events.receivedReward, &ApplovinController::OnRewardedAdReceivedRewardEvent);
}

void ApplovinController::InitInterstitialAd() {
    auto* network = AdNetwork::Current();
    if (!network) return;
    auto& events = network->Events(AdKind::Interstitial);
    Listen(events.loaded, &ApplovinController::OnInterstitialLoadedEvent);
    Listen(events.loadFailed, &ApplovinController::OnInterstitialFailedEvent);
    Listen(events.displayFailed, &ApplovinController::InterstitialFailedToDisplayEvent);
    Listen(events.hidden, &ApplovinController::OnInterstitialDismissedEvent);
}

void ApplovinController::LoadRewardedAd(const std::string& adUnitId, BoolCallback adLoadCallback) {
    // Stored before the request goes out, so that even an answer given inside LoadAd reaches this
    // caller and not the previous one.
    onRWAdLoadCallback = std::move(adLoadCallback);
    rewardedAdUnitId = adUnitId;
    if (auto* network = AdNetwork::Current()) network->LoadAd(AdKind::Rewarded, rewardedAdUnitId);
}

bool ApplovinController::IsRewardedAdAvailable() {
    auto* network = AdNetwork::Current();
    return network && network->IsAdReady(AdKind::Rewarded, rewardedAdUnitId);
}

void ApplovinController::ShowRewardedAd(BoolCallback closeCallback) {
    onRWCloseCallback = std::move(closeCallback);
    // A true answer implies that a network is present, which is why Current() is used here without
    // a null check.
    if (IsRewardedAdAvailable()) AdNetwork::Current()->ShowAd(AdKind::Rewarded, rewardedAdUnitId);
}

void ApplovinController::LoadInterstitialAd(const std::string& adUnitId, BoolCallback adLoadCallback) {
    onINTAdLoadCallback = std::move(adLoadCallback);
    interstitialAdUnitId = adUnitId;
    if (auto* network = AdNetwork::Current()) network->LoadAd(AdKind::Interstitial, interstitialAdUnitId);
}

bool ApplovinController::IsInterstitialAdAvailable() {
    auto* network = AdNetwork::Current();
    return network && network->IsAdReady(AdKind::Interstitial, interstitialAdUnitId);
}

void ApplovinController::ShowIterstitialAd(Callback closeCallback) {
    onINTCloseCallback = std::move(closeCallback);
    if (IsInterstitialAdAvailable()) AdNetwork::Current()->ShowAd(AdKind::Interstitial, interstitialAdUnitId);
}

void ApplovinController::LoadBanner(const std::string& adUnit) {
    bannerAdUnitId = adUnit;
    // ShowBanner and HideBanner do nothing until this is set, which keeps the placeholder id in
    // the header from reaching the network.
    isBannerInitialised = true;
    if (auto* network = AdNetwork::Current()) network->CreateBanner(bannerAdUnitId);
}

void ApplovinController::ShowBanner() {
    auto* network = AdNetwork::Current();
    if (isBannerInitialised && network) network->ShowBanner(bannerAdUnitId);
}

void ApplovinController::HideBanner() {
    auto* network = AdNetwork::Current();
    if (isBannerInitialised && network) network->HideBanner(bannerAdUnitId);
}

// The callback is taken by value because the coroutine outlives the call: its frame keeps its own
// copy across the one-frame wait, where a reference could dangle.
engine::Task ApplovinController::RunPostUpdate(Callback _method) {
    co_await engine::NextFrame{};
    CallIfSet(_method);
}

engine::Task ApplovinController::RunPostUpdate(BoolCallback _method, bool param) {
    co_await engine::NextFrame{};
    CallIfSet(_method, param);
}

void ApplovinController::OnRewardedAdLoadedEvent(const std::string&) { CallIfSet(onRWAdLoadCallback, true); }
void ApplovinController::OnRewardedAdFailedEvent(const std::string&, int) { CallIfSet(onRWAdLoadCallback, false); }
// A video that cannot be displayed ends its request through the close callback, with false for no
// reward.
void ApplovinController::OnRewardedAdFailedToDisplayEvent(const std::string&, int) {
    CallIfSet(onRWCloseCallback, false);
}
void ApplovinController::OnRewardedAdDisplayedEvent(const std::string&) {}
void ApplovinController::OnRewardedAdClickedEvent(const std::string&) {}

void ApplovinController::OnRewardedAdDismissedEvent(const std::string&) {
    // The reward and the closing arrive as separate signals, and the flag carries the first to the
    // second. Reward then hidden gives true; hidden alone gives false. It is cleared before the
    // callback runs, because the callback may start the next show, which has to begin with no
    // reward noted.
    const bool rewarded = rewardPending;
    rewardPending = false;
    CallIfSet(onRWCloseCallback, rewarded);
}

void ApplovinController::OnRewardedAdReceivedRewardEvent(const std::string&, const platform::AdReward&) {
    // Only notes that a reward was earned; the caller hears of it when the video closes. The
    // amount in AdReward is not used.
    rewardPending = true;
}

void ApplovinController::OnInterstitialLoadedEvent(const std::string&) { CallIfSet(onINTAdLoadCallback, true); }
void ApplovinController::OnInterstitialFailedEvent(const std::string&, int) { CallIfSet(onINTAdLoadCallback, false); }
// The interstitial callback carries no result, so a failed display looks to the caller just like
// an ordinary close.
void ApplovinController::InterstitialFailedToDisplayEvent(const std::string&, int) { CallIfSet(onINTCloseCallback); }
void ApplovinController::OnInterstitialDismissedEvent(const std::string&) { CallIfSet(onINTCloseCallback); }

}  // namespace Tolvo
