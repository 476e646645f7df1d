#pragma once
// The ad network a desktop player meets: loads answer after a short latency and fill
// within the configured rate; a show covers the screen with an "advertisement" that
// counts down a few seconds and can be closed at any time. A rewarded ad says what it
// pays, grants its reward when the countdown ends and is then closed to collect; an
// earlier close is warned first, and the second dismisses it without the reward.
#include <functional>
#include <string>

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

    void DescribeReward(const std::string& reward) override { reward_ = reward; }

    // Told when the player closes the advertisement on screen: `watched` when its
    // countdown had ended (a rewarded one then pays).
    void OnClosed(std::function<void(bool watched)> observer) { onClosed_ = std::move(observer); }
    // Closes the advertisement on screen as the player's close button does, after its
    // countdown (`watched`) or before it, for a replay of a player's game. Returns why it
    // cannot: no advertisement on screen, or its countdown not where `watched` says.
    std::string CloseAsPlayer(bool watched);

  protected:
    double LoadLatency() const override { return latency_; }
    bool LoadFills() override;
    void Present(AdKind kind, const std::string& adUnitId) override;

  private:
    void CloseTapped(AdKind kind, const std::string& adUnitId);
    void Close(AdKind kind, const std::string& adUnitId);
    bool CountdownEnded() const;  // of the advertisement on screen

    double latency_;
    double fillRate_;
    engine::Weak<engine::Node> overlay_;
    std::string reward_;   // what the next rewarded show pays for
    bool warned_ = false;  // an early close of this show was told it costs the reward
    AdKind shownKind_ = AdKind::Rewarded;
    std::string shownUnit_;
    std::function<void(bool watched)> onClosed_;
};

}  // namespace platform
