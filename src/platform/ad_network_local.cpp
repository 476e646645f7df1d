#include "platform/ad_network_local.h"

#include <fmt/format.h>

#include <functional>

#include "engine/behaviour.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "platform/settings.h"

namespace platform {

namespace {

// Counts the overlay's label down once a second, then reports the end.
class AdCountdown final : public engine::Behaviour {
  public:
    // The label is held by reference: it sits on a child of the overlay that carries this
    // component.
    AdCountdown(engine::Label& label, AdKind kind, std::function<void()> onEnd)
        : label_(label), kind_(kind), onEnd_(std::move(onEnd)) {}

    void Run() { StartCoroutine(CountDown(), "CountDown"); }
    bool Ended() const { return ended_; }

  private:
    engine::Task CountDown() {
        // With 5 seconds the label shows 5, 4, 3, 2 and 1 for a second each, and the end is
        // reported after the last wait.
        for (int left = LocalAdNetwork::kCountdownSeconds; left > 0; --left) {
            label_.text =
                kind_ == AdKind::Rewarded ? fmt::format("Reward in {}", left) : fmt::format("Ad ends in {}", left);
            co_await engine::WaitSeconds{1};
        }
        // Set before onEnd_ runs, so anything the callback reaches already sees the countdown as
        // ended.
        ended_ = true;
        label_.text = kind_ == AdKind::Rewarded ? "Reward earned: tap X to collect" : "Ad finished: tap X to go on";
        onEnd_();
    }

    engine::Label& label_;
    AdKind kind_;
    std::function<void()> onEnd_;
    bool ended_ = false;
};

constexpr float kLineStep = 100;

engine::Label& AddLabel(engine::Node& parent, const char* name, const std::string& text, float y, float fontSize) {
    auto& node = parent.AddChild(name);
    node.rect.anchoredPosition = {0, y};
    // As tall as the step between lines, so a large text size shrinks a line, never overlaps the next.
    node.rect.sizeDelta = {900, kLineStep};
    auto& label = node.AddComponent<engine::Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = engine::Color{1, 1, 1, 1};
    return label;
}

}  // namespace

LocalAdNetwork::LocalAdNetwork(engine::World& world, const Settings& settings)
    : SimulatedAdNetwork(world), latency_(settings.adLoadLatency), fillRate_(settings.adFillRate) {}

LocalAdNetwork::~LocalAdNetwork() {
    // The world can outlive this network, so an advertisement still on screen is removed here. The
    // IsDestroyed test avoids destroying the node twice.
    if (auto* overlay = overlay_.Get(); overlay && !overlay->IsDestroyed()) World().Destroy(*overlay);
}

bool LocalAdNetwork::LoadFills() {
    // No draw at the ends of the range, so the default setting leaves the game's random
    // sequence as it would be without ads.
    if (fillRate_ >= 1) return true;
    if (fillRate_ <= 0) return false;
    // At a rate of 0.25 a draw of 0.2 fills the load and a draw of 0.3 does not.
    return engine::Random::Shared().Value() < static_cast<float>(fillRate_);
}

void LocalAdNetwork::Present(AdKind kind, const std::string& adUnitId) {
    auto& overlay = World().Root().AddChild("AdOverlay");
    overlay.rect.anchorMin = {0, 0};
    overlay.rect.anchorMax = {1, 1};
    overlay.rect.sizeDelta = {0, 0};
    auto& backdrop = overlay.AddComponent<engine::Image>();
    backdrop.color = engine::Color{0.05f, 0.05f, 0.1f, 1};  // nothing of the game shows through
    backdrop.raycastTarget = true;                          // the game underneath takes no taps meanwhile
    overlay_ = &overlay;
    shownKind_ = kind;
    shownUnit_ = adUnitId;

    AddLabel(overlay, "Title", kind == AdKind::Rewarded ? "Rewarded video" : "Advertisement", 2 * kLineStep, 56);
    if (kind == AdKind::Rewarded && !reward_.empty())
        AddLabel(overlay, "Reward", "Watch to the end for " + reward_, kLineStep, 40);
    reward_.clear();
    warned_ = false;
    auto& countdown = AddLabel(overlay, "Countdown", "", 0, 44);

    auto& close = overlay.AddChild("Close");
    close.rect.anchorMin = close.rect.anchorMax = {1, 1};
    close.rect.pivot = {1, 1};
    close.rect.anchoredPosition = {-30, -30};
    close.rect.sizeDelta = {120, 120};
    close.AddComponent<engine::Image>().color = engine::Color{0.3f, 0.3f, 0.35f, 1};
    auto& closeLabel = close.AddComponent<engine::Label>();
    closeLabel.text = std::string("X");  // a literal assigned here trips a false -Wrestrict of GCC 12
    closeLabel.fontSize = 56;
    auto alive = lifetime_.Token();
    close.AddComponent<engine::Button>().AddListener([this, alive, kind, adUnitId] {
        if (!alive.expired()) CloseTapped(kind, adUnitId);
    });

    auto& timer = overlay.AddComponent<AdCountdown>(countdown, kind, [this, alive, kind, adUnitId] {
        if (!alive.expired() && kind == AdKind::Rewarded) GrantReward(adUnitId);
    });
    Display(kind, adUnitId);
    timer.Run();
}

bool LocalAdNetwork::CountdownEnded() const {
    auto* overlay = overlay_.Get();
    // Without an overlay there is no countdown, which counts as not ended.
    auto* countdown = overlay ? overlay->GetComponent<AdCountdown>() : nullptr;
    return countdown && countdown->Ended();
}

void LocalAdNetwork::CloseTapped(AdKind kind, const std::string& adUnitId) {
    auto* overlay = overlay_.Get();
    if (kind == AdKind::Rewarded && overlay && !CountdownEnded() && !warned_) {
        warned_ = true;
        AddLabel(*overlay, "Warning", "Close now and no reward will come: tap X again to close", -kLineStep, 36);
        return;
    }
    Close(kind, adUnitId);
}

void LocalAdNetwork::Close(AdKind kind, const std::string& adUnitId) {
    auto* overlay = overlay_.Get();
    // A further close of the same show stops here, so Dismiss and the observer run once per show.
    if (!overlay || overlay->IsDestroyed()) return;
    // Must be read before Destroy, because the countdown lives on the overlay.
    const bool watched = CountdownEnded();
    World().Destroy(*overlay);  // ends the countdown: an early close earns nothing
    Dismiss(kind, adUnitId);
    // Called after Dismiss, when the base class no longer counts an ad as showing.
    if (onClosed_) onClosed_(watched);
}

// An empty answer means the advertisement was closed; any other text is the reason it was left
// open.
std::string LocalAdNetwork::CloseAsPlayer(bool watched) {
    auto* overlay = overlay_.Get();
    if (!overlay || overlay->IsDestroyed()) return "no advertisement is on screen";
    if (watched && !CountdownEnded()) return "the advertisement on screen has not played to its end";
    if (!watched && CountdownEnded()) return "the advertisement on screen has already played to its end";
    // Past the warning of an early close too: the player's last tap is what counts.
    Close(shownKind_, shownUnit_);
    return {};
}

}  // namespace platform
