#pragma once
// The ad network a desktop player meets: loads answer after a short latency and fill
// within the configured rate; a show covers the screen with an "advertisement" that
// counts down a few seconds and can be closed at any time. A rewarded ad grants its
// reward when the countdown ends; closing it earlier dismisses it without one.
#include "engine/lifetime.h"
#include "platform/ad_network_simulated.h"

namespace platform {

struct Settings;

class LocalAdNetwork final : public SimulatedAdNetwork {
  public:
    static constexpr int kCountdownSeconds = 5;

    // Latency and fill rate come from the settings' ad knobs.
    LocalAdNetwork(engine::World& world, const Settings& settings);
    ~LocalAdNetwork() override;

  protected:
    double LoadLatency() const override { return latency_; }
    bool LoadFills() override;
    void Present(AdKind kind, const std::string& adUnitId) override;

  private:
    void Close(AdKind kind, const std::string& adUnitId);

    double latency_;
    double fillRate_;
    engine::Weak<engine::Node> overlay_;
};

}  // namespace platform
