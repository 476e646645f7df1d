#pragma once
// The part the local ad network and the scripted one share: which ad units are loaded,
// one show at a time, the banner node, and delivery of every event through the world's
// timed calls, so that no event ever fires inside the call that caused it.
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "engine/lifetime.h"
#include "platform/ad_network.h"

namespace engine {
class Node;
class World;
}  // namespace engine

namespace platform {

class AdEventDispatcher;

class SimulatedAdNetwork : public AdNetwork {
  public:
    explicit SimulatedAdNetwork(engine::World& world);
    ~SimulatedAdNetwork() override;

    void Initialize(const std::string& sdkKey) override;
    void LoadAd(AdKind kind, const std::string& adUnitId) override;
    bool IsAdReady(AdKind kind, const std::string& adUnitId) const override;
    void ShowAd(AdKind kind, const std::string& adUnitId) override;
    void CreateBanner(const std::string& adUnitId) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    bool Showing() const { return showing_; }

  protected:
    engine::World& World() const { return world_; }

    // How a load answers, asked when its latency has passed.
    virtual double LoadLatency() const = 0;
    virtual bool LoadFills() = 0;
    // Puts the ad on screen (or plays it out); ends with Dismiss or FailDisplay.
    virtual void Present(AdKind kind, const std::string& adUnitId) = 0;

    void Deliver(std::function<void()> event, double delay = 0);
    void Display(AdKind kind, const std::string& adUnitId);
    void GrantReward(const std::string& adUnitId);
    void Dismiss(AdKind kind, const std::string& adUnitId);
    void FailDisplay(AdKind kind, const std::string& adUnitId, int errorCode);

    engine::Lifetime lifetime_;

  private:
    engine::World& world_;
    engine::Weak<AdEventDispatcher> dispatcher_;
    engine::Weak<engine::Node> banner_;
    std::string bannerAdUnitId_;
    std::set<std::pair<AdKind, std::string>> loaded_;
    bool showing_ = false;
};

}  // namespace platform
