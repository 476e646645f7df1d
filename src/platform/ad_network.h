#pragma once
// What the game's ad adapter needs of an ad network SDK: start with the SDK key, load,
// test and show rewarded and interstitial ads of an ad unit, a banner, and the events
// the SDK reports. Every event arrives on the main thread, never inside the call that
// caused it, so a caller may store its callback after asking for a show.
#include <functional>
#include <string>
#include <vector>

#include "platform/installed.h"

namespace platform {

// A list of handlers the SDK calls when something happens (the SDK's "event += handler").
template <class... Args>
class AdSignal {
  public:
    using Handler = std::function<void(Args...)>;
    void Subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
    void Emit(Args... args) const {
        // A handler may subscribe more handlers; they hear the next emission.
        const auto handlers = handlers_;
        for (const auto& h : handlers) h(args...);
    }

  private:
    std::vector<Handler> handlers_;
};

enum class AdKind { Rewarded, Interstitial };

struct AdReward {
    std::string label;
    int amount = 0;
};

// The events of one ad kind. Interstitials never emit receivedReward.
struct AdKindEvents {
    AdSignal<const std::string&> loaded;              // ad unit
    AdSignal<const std::string&, int> loadFailed;     // ad unit, error code
    AdSignal<const std::string&, int> displayFailed;  // ad unit, error code
    AdSignal<const std::string&> displayed;
    AdSignal<const std::string&> clicked;
    AdSignal<const std::string&> hidden;
    AdSignal<const std::string&, const AdReward&> receivedReward;
};

class AdNetwork : public Installed<AdNetwork> {
  public:
    // Error codes of the events.
    static constexpr int kNoFill = 204;
    static constexpr int kNotReady = -24;
    static constexpr int kDisplayError = -23;

    virtual ~AdNetwork() = default;

    AdSignal<>& SdkInitialized() { return sdkInitialized_; }
    AdKindEvents& Events(AdKind kind) { return kind == AdKind::Rewarded ? rewarded_ : interstitial_; }

    // Starts the SDK; SdkInitialized fires once it is ready. The key is a secret.
    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual void LoadAd(AdKind kind, const std::string& adUnitId) = 0;
    virtual bool IsAdReady(AdKind kind, const std::string& adUnitId) const = 0;
    virtual void ShowAd(AdKind kind, const std::string& adUnitId) = 0;
    // What the next rewarded show pays for, in the player's words ("3 keys"); a network
    // that has no place for it ignores it.
    virtual void DescribeReward(const std::string& /*reward*/) {}

    // A banner at the bottom centre of the screen, hidden until shown.
    virtual void CreateBanner(const std::string& adUnitId) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

  private:
    AdSignal<> sdkInitialized_;
    AdKindEvents rewarded_;
    AdKindEvents interstitial_;
};

}  // namespace platform
