#pragma once
// A scriptable ad network for tests and automation. Loads answer on the next frame;
// shows play out at once by the script: watched to the end, skipped (closed before the
// reward) or failed to display. Each answer holds until it is changed.
#include <string>
#include <string_view>

#include "platform/ad_network_simulated.h"

namespace platform {

class FakeAdNetwork final : public SimulatedAdNetwork {
  public:
    enum class ShowAnswer { Finish, Skip, Fail };

    using SimulatedAdNetwork::SimulatedAdNetwork;

    void AnswerShows(ShowAnswer answer) { showAnswer_ = answer; }
    void SetNoFill(bool noFill) { noFill_ = noFill; }
    // The automation words "finish", "skip", "fail", "nofill" and "fill"; false for others.
    bool Script(std::string_view word);

    void Initialize(const std::string& sdkKey) override;
    void LoadAd(AdKind kind, const std::string& adUnitId) override;
    void ShowAd(AdKind kind, const std::string& adUnitId) override;
    void DescribeReward(const std::string& reward) override { lastReward_ = reward; }

    // What the game asked for, so tests can check it.
    const std::string& SdkKey() const { return sdkKey_; }
    int LoadRequests(AdKind kind) const { return loads_[Index(kind)]; }
    int ShowRequests(AdKind kind) const { return shows_[Index(kind)]; }
    const std::string& LastLoadedUnit(AdKind kind) const { return lastUnit_[Index(kind)]; }
    const std::string& LastReward() const { return lastReward_; }

  protected:
    double LoadLatency() const override { return 0; }
    bool LoadFills() override { return !noFill_; }
    void Present(AdKind kind, const std::string& adUnitId) override;

  private:
    static int Index(AdKind kind) { return kind == AdKind::Rewarded ? 0 : 1; }

    ShowAnswer showAnswer_ = ShowAnswer::Finish;
    bool noFill_ = false;
    std::string sdkKey_;
    int loads_[2] = {0, 0};
    int shows_[2] = {0, 0};
    std::string lastUnit_[2];
    std::string lastReward_;
};

}  // namespace platform
