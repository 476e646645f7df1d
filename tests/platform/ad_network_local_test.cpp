/*
 * Runs the local ad network in a simulated world, where time moves only when a test advances it,
 * and compares the events it reports with exact text lines. The usual path is Make, then Loaded,
 * then ShowAd, then taps on the overlay's close button mixed with time steps. Requests return
 * before their outcome is reported, so an advance stands between a call and the check of its
 * events. The overlay is inspected through its node names in the world, which makes those names
 * part of what is tested.
 */
#include "platform/ad_network_local.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "ad_event_log.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "platform/settings.h"

namespace {

using platform::AdKind;
using platform::LocalAdNetwork;
using Lines = std::vector<std::string>;

// Appears verbatim in the expected event lines below, so the two must change together.
constexpr const char* kUnit = "0123456789abcdef";

class LocalAdNetworkTest : public ::testing::Test {
  protected:
    // Builds a fresh network and a log listening to it, so it comes first in a test. A loop may
    // call it again to start over with another fill rate. The fill rates used are 1, where loads
    // succeed, and 0, where they fail.
    void Make(double fillRate) {
        platform::Settings settings;
        settings.adLoadLatency = 0.5;
        settings.adFillRate = fillRate;
        network = std::make_unique<LocalAdNetwork>(world, settings);
        log = std::make_unique<adtest::AdEventLog>(*network);
    }
    // One second is twice the 0.5 second latency, so the load has been answered on return.
    // Clearing the log lets the test compare only what the show produces.
    void Loaded(AdKind kind) {
        network->LoadAd(kind, kUnit);
        world.Advance(1);
        log->lines.clear();
    }
    // Looked up anew on each call and null once the overlay is gone, so a test can assert on it
    // before reading the text.
    engine::Label* Countdown() const {
        auto* node = world.Find("AdOverlay/Countdown");
        return node ? node->GetComponent<engine::Label>() : nullptr;
    }
    // Has no null check: the overlay must be on screen when this is called.
    bool ClickClose() { return world.Find("AdOverlay/Close")->GetComponent<engine::Button>()->Click(); }

    // Members are destroyed in reverse order: the log goes before the network it listens to, and
    // the network before its world.
    engine::World world;
    std::unique_ptr<LocalAdNetwork> network;
    std::unique_ptr<adtest::AdEventLog> log;
};

TEST_F(LocalAdNetworkTest, LoadsAnswerAfterTheLatencyWithTheFillRate) {
    struct Case {
        double fill;
        const char* answer;
        bool ready;
    };
    for (const Case& c : {Case{1, "rewarded loaded 0123456789abcdef", true},
                          Case{0, "rewarded loadFailed 0123456789abcdef 204", false}}) {
        Make(c.fill);
        network->LoadAd(AdKind::Rewarded, kUnit);
        // 0.4 seconds is still inside the 0.5 second latency; the next step brings the total to
        // 0.6 and the answer is due.
        world.Advance(0.4);
        EXPECT_TRUE(log->lines.empty()) << c.fill;
        world.Advance(0.2);
        EXPECT_EQ(log->lines, Lines{c.answer});
        EXPECT_EQ(network->IsAdReady(AdKind::Rewarded, kUnit), c.ready);
        // Readiness is kept per kind: the same unit id loaded as rewarded does not count as an
        // interstitial.
        EXPECT_FALSE(network->IsAdReady(AdKind::Interstitial, kUnit));
    }
}

TEST_F(LocalAdNetworkTest, RewardedAdPaysWhenTheCountdownEndsAndHidesOnClose) {
    Make(1);
    Loaded(AdKind::Rewarded);
    network->ShowAd(AdKind::Rewarded, kUnit);
    EXPECT_TRUE(log->lines.empty());                            // nothing inside the show call
    EXPECT_FALSE(network->IsAdReady(AdKind::Rewarded, kUnit));  // a shown ad is used up
    ASSERT_NE(Countdown(), nullptr);
    EXPECT_EQ(Countdown()->text, "Reward in 5");
    ASSERT_NE(world.Find("AdOverlay/Close"), nullptr);

    // Stops 0.1 seconds short of the end. The text still says 1 there, so remaining time is
    // rounded up to whole seconds, and the reward has not been reported. The next 0.2 seconds
    // cross the end.
    world.Advance(LocalAdNetwork::kCountdownSeconds - 0.1);
    EXPECT_EQ(log->lines, Lines{"rewarded displayed 0123456789abcdef"});
    EXPECT_EQ(Countdown()->text, "Reward in 1");
    world.Advance(0.2);
    EXPECT_EQ(log->lines, (Lines{"rewarded displayed 0123456789abcdef", "rewarded reward 0123456789abcdef"}));
    EXPECT_EQ(Countdown()->text, "Reward earned: tap X to collect");
    EXPECT_TRUE(network->Showing());  // stays until the player closes it

    ASSERT_TRUE(ClickClose());
    world.Advance(0.1);
    EXPECT_EQ(log->lines.back(), "rewarded hidden 0123456789abcdef");
    EXPECT_EQ(log->lines.size(), 3u);
    EXPECT_EQ(world.Find("AdOverlay"), nullptr);
    EXPECT_FALSE(network->Showing());
}

// A rewarded video warns at the first early close that no reward will come; the second
// closes it. An interstitial has nothing to lose and closes at once.
TEST_F(LocalAdNetworkTest, EarlyCloseDismissesWithoutReward) {
    for (AdKind kind : {AdKind::Rewarded, AdKind::Interstitial}) {
        Make(1);
        Loaded(kind);
        network->ShowAd(kind, kUnit);
        world.Advance(2);
        ASSERT_TRUE(ClickClose());
        world.Advance(0.1);
        if (kind == AdKind::Rewarded) {
            ASSERT_NE(world.Find("AdOverlay"), nullptr) << "closed without a warning";
            const engine::Node* warning = world.Find("AdOverlay/Warning");
            ASSERT_NE(warning, nullptr);
            EXPECT_EQ(warning->GetComponent<engine::Label>()->text,
                      "Close now and no reward will come: tap X again to close");
            // The second tap comes about 2.6 seconds into the show, well before the countdown
            // ends, so it still counts as an early close.
            world.Advance(0.5);
            ASSERT_TRUE(ClickClose());
        }
        // Runs far past the point where the countdown would have ended, to show that a closed ad
        // does not pay late.
        world.Advance(10);
        const std::string name = kind == AdKind::Rewarded ? "rewarded" : "interstitial";
        EXPECT_EQ(log->lines, (Lines{name + " displayed 0123456789abcdef", name + " hidden 0123456789abcdef"}));
        EXPECT_EQ(world.Find("AdOverlay"), nullptr);
    }
}

TEST_F(LocalAdNetworkTest, TheOverlaySaysWhatTheVideoPaysAndHidesTheGameBehindIt) {
    Make(1);
    Loaded(AdKind::Rewarded);
    network->DescribeReward("3 keys");
    network->ShowAd(AdKind::Rewarded, kUnit);
    const engine::Node* overlay = world.Find("AdOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_GE(overlay->GetComponent<engine::Image>()->color.a, 1.0f) << "the panel's text shows through";
    const engine::Node* reward = world.Find("AdOverlay/Reward");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->GetComponent<engine::Label>()->text, "Watch to the end for 3 keys");
    // Every line, the warning of an early tap on X included, keeps to its own band, so a large
    // text size shrinks a line (the label fit keeps letters in their box) and never overlaps the next.
    ASSERT_TRUE(ClickClose());
    // Infinity lets the first line pass. After that a line's top, y plus half its height, may
    // touch but not cross the bottom of the line before. A line at y 100 with height 40 ends at
    // 80; the next at y 60 may be 40 high, while 42 would reach 81 and fail.
    float above = std::numeric_limits<float>::infinity();
    for (const char* line : {"Title", "Reward", "Countdown", "Warning"}) {
        const engine::Node* node = world.Find(std::string("AdOverlay/") + line);
        ASSERT_NE(node, nullptr) << line;
        const float half = node->rect.sizeDelta.y / 2, y = node->rect.anchoredPosition.y;
        EXPECT_LE(y + half, above) << line << " overlaps the line above it";
        above = y - half;
    }
    world.Advance(LocalAdNetwork::kCountdownSeconds + 0.1);
    EXPECT_EQ(Countdown()->text, "Reward earned: tap X to collect");

    // The note belongs to one show.
    ASSERT_TRUE(ClickClose());
    // The second inside Loaded also gives the close time to finish, and the clear drops its hidden
    // event. DescribeReward is not called again, so this show must have no reward line.
    Loaded(AdKind::Rewarded);
    network->ShowAd(AdKind::Rewarded, kUnit);
    EXPECT_EQ(world.Find("AdOverlay/Reward"), nullptr);
}

TEST_F(LocalAdNetworkTest, ClosingTellsWhetherTheAdPlayedToItsEndAndAReplayClosesItSo) {
    Make(1);
    std::vector<bool> closes;
    // The callback writes to a local vector that the fixture's network outlives, so both ads are
    // closed before the test ends.
    network->OnClosed([&closes](bool watched) { closes.push_back(watched); });
    EXPECT_EQ(network->CloseAsPlayer(true), "no advertisement is on screen");

    Loaded(AdKind::Rewarded);
    network->ShowAd(AdKind::Rewarded, kUnit);
    world.Advance(2);
    // The argument states whether the ad should have played to its end. A mismatch in either
    // direction returns a reason and leaves the ad open; an empty string means it was closed.
    EXPECT_EQ(network->CloseAsPlayer(true), "the advertisement on screen has not played to its end");
    ASSERT_TRUE(ClickClose());
    EXPECT_TRUE(closes.empty()) << "the first early close only warns";
    EXPECT_EQ(network->CloseAsPlayer(false), "");
    world.Advance(LocalAdNetwork::kCountdownSeconds);
    EXPECT_EQ(log->lines, (Lines{"rewarded displayed 0123456789abcdef", "rewarded hidden 0123456789abcdef"}))
        << "closed early: no reward";

    Loaded(AdKind::Rewarded);
    network->ShowAd(AdKind::Rewarded, kUnit);
    world.Advance(LocalAdNetwork::kCountdownSeconds + 0.1);
    EXPECT_EQ(network->CloseAsPlayer(false), "the advertisement on screen has already played to its end");
    ASSERT_TRUE(ClickClose());
    world.Advance(0.1);
    EXPECT_EQ(log->lines, (Lines{"rewarded displayed 0123456789abcdef", "rewarded reward 0123456789abcdef",
                                 "rewarded hidden 0123456789abcdef"}));
    EXPECT_EQ(closes, (std::vector<bool>{false, true}));
    EXPECT_EQ(world.Find("AdOverlay"), nullptr);
}

TEST_F(LocalAdNetworkTest, ShowWithoutALoadedAdOrOverAnotherFailsAfterTheCall) {
    Make(1);
    network->ShowAd(AdKind::Interstitial, kUnit);
    EXPECT_TRUE(log->lines.empty());
    world.Advance(0.1);
    EXPECT_EQ(log->lines, Lines{"interstitial displayFailed 0123456789abcdef -24"});
    EXPECT_EQ(world.Find("AdOverlay"), nullptr);

    network->LoadAd(AdKind::Rewarded, kUnit);
    network->LoadAd(AdKind::Interstitial, kUnit);
    world.Advance(1);
    network->ShowAd(AdKind::Rewarded, kUnit);
    network->ShowAd(AdKind::Interstitial, kUnit);
    // Cleared after both show calls, so a line logged inside either call would be lost and the
    // comparison below would fail.
    log->lines.clear();
    world.Advance(0.1);
    EXPECT_EQ(log->lines,
              (Lines{"rewarded displayed 0123456789abcdef", "interstitial displayFailed 0123456789abcdef -24"}));
    EXPECT_TRUE(network->IsAdReady(AdKind::Interstitial, kUnit));  // the refused one stays loaded
}

TEST_F(LocalAdNetworkTest, BannerIsCreatedHiddenAndShownOrHiddenOnRequest) {
    Make(1);
    network->ShowBanner(kUnit);
    // Showing a banner that was not created does nothing, and does not create one either.
    EXPECT_EQ(world.Find("Banner"), nullptr);
    network->CreateBanner(kUnit);
    auto* banner = world.Find("Banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->ActiveSelf());
    network->ShowBanner(kUnit);
    EXPECT_TRUE(banner->ActiveSelf());
    network->HideBanner(kUnit);
    EXPECT_FALSE(banner->ActiveSelf());
}

}  // namespace
