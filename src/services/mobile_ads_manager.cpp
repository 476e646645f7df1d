/*
 * Runs the interstitial cycle of load, show, close and load again, and passes banner requests on.
 * Init starts the first load, and each close starts the next one after the caller's callback has
 * run. The adapter is a scene object that may come and go, so it is looked up at each call and a
 * missing one turns the request into nothing. Banner calls also need the banner to be switched on
 * in TagManager.
 */
#include "services/mobile_ads_manager.h"

#include "engine/singletons.h"
#include "platform/settings.h"
#include "services/applovin_controller.h"
#include "services/facebook_manager.h"
#include "services/firebase_manager.h"
#include "services/tag_manager.h"
#include "services/tenjin_manager.h"

namespace Tolvo {

namespace {

// Holds ownership; the public Instance is only a raw pointer to the same object.
std::unique_ptr<MobileAdsManager>& Owned() {
    static std::unique_ptr<MobileAdsManager> owned;
    return owned;
}

}  // namespace

MobileAdsManager& MobileAdsManager::GetInstance() {
    if (!Instance) {
        Owned().reset(new MobileAdsManager());
        Instance = Owned().get();
        engine::Singletons::Register("MobileAdsManager", DestroyInstance);
    }
    return *Instance;
}

void MobileAdsManager::DestroyInstance() {
    // Cleared before the object is deleted, so code that runs during destruction cannot reach it
    // through Instance.
    Instance = nullptr;
    Owned().reset();
}

void MobileAdsManager::Init() { LoadInterstitialAd(); }

void MobileAdsManager::LoadInterstitialAd() {
    auto* applovin = ApplovinController::Instance;
    if (!applovin) return;
    applovin->LoadInterstitialAd(platform::Settings::Current().interstitialAdUnitId,
                                 [this, alive = std::weak_ptr<char>(alive_)](bool loaded) {
                                     if (!alive.expired()) InterstitialAdLoaded(loaded);
                                 });
}

void MobileAdsManager::InterstitialAdLoaded(bool) {
    FirebaseManager::GetInstance().LogAnalyticsEvent("gae_InterstitialLoad");
}

bool MobileAdsManager::IsInterstitialAdAvialable() {
    auto* applovin = ApplovinController::Instance;
    return applovin && applovin->IsInterstitialAdAvailable();
}

void MobileAdsManager::ShowInterstitial() {
    // Availability implies the controller is there.
    if (!IsInterstitialAdAvialable()) return;
    ApplovinController::Instance->ShowIterstitialAd([this, alive = std::weak_ptr<char>(alive_)] {
        if (!alive.expired()) InterstitialAdClosed();
    });
    FacebookManager::GetInstance().InterstitialAdShownEvent();
}

void MobileAdsManager::ShowInterstitial(std::function<void()> interstitialAdClosedCallback) {
    onInterstitialAdClosed = std::move(interstitialAdClosedCallback);
    if (!IsInterstitialAdAvialable()) return;
    // The overload without arguments leaves onInterstitialAdClosed alone, so the callback stored
    // above is the one that runs at the close.
    ShowInterstitial();
    FirebaseManager::GetInstance().LogAnalyticsEvent("gae_InterstitialShow");
}

void MobileAdsManager::InterstitialAdClosed() {
    if (onInterstitialAdClosed) {
        // Taken out of the member before the call, so it runs once, and a callback that asks for
        // another interstitial can store a new one without it being wiped afterwards.
        auto callback = std::move(onInterstitialAdClosed);
        onInterstitialAdClosed = nullptr;
        callback();
    }
    FirebaseManager::GetInstance().LogAnalyticsEvent("gae_InterstitialCompleted");
    TenjinManager::GetInstance().IncrementConversionValueForImpression();
    // Also reached after a failed display, which the adapter reports through the same close
    // callback.
    LoadInterstitialAd();
}

void MobileAdsManager::LoadBanner() {
    auto* applovin = ApplovinController::Instance;
    if (applovin && TagManager::IsBannerActivated()) applovin->LoadBanner(platform::Settings::Current().bannerAdUnitId);
}

void MobileAdsManager::ShowBanner() {
    auto* applovin = ApplovinController::Instance;
    if (applovin && TagManager::IsBannerActivated()) applovin->ShowBanner();
}

void MobileAdsManager::HideBanner() {
    auto* applovin = ApplovinController::Instance;
    if (applovin && TagManager::IsBannerActivated()) applovin->HideBanner();
}

}  // namespace Tolvo
