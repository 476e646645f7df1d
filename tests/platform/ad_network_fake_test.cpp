/*
 * Checks that the fake network obeys scripted words and answers later, on a world tick, never
 * inside the call. Each case scripts an outcome, requests a load or show, ticks the world and
 * compares the event log.
 */
#include "platform/ad_network_fake.h"

#include <gtest/gtest.h>

#include "ad_event_log.h"
#include "engine/world.h"

namespace {

using platform::AdKind;
using platform::FakeAdNetwork;
using Lines = std::vector<std::string>;

TEST(FakeAdNetwork, ScriptedAnswersHoldForTheFollowingShowsAndLoads) {
    struct Case {
        const char* word;
        AdKind kind;
        Lines afterShow;
    };
    const Case cases[] = {
        {"finish", AdKind::Rewarded, {"rewarded displayed u", "rewarded reward u", "rewarded hidden u"}},
        {"skip", AdKind::Rewarded, {"rewarded displayed u", "rewarded hidden u"}},
        {"fail", AdKind::Rewarded, {"rewarded displayFailed u -23"}},
        {"finish", AdKind::Interstitial, {"interstitial displayed u", "interstitial hidden u"}},
        {"fail", AdKind::Interstitial, {"interstitial displayFailed u -23"}},
    };
    for (const auto& c : cases) {
        engine::World world;
        FakeAdNetwork network(world);
        adtest::AdEventLog log(network);
        ASSERT_TRUE(network.Script(c.word));
        // Script is called once before both rounds, so the second round shows that the answer is
        // kept and not used up by the first show.
        for (int round = 0; round < 2; ++round) {
            network.LoadAd(c.kind, "u");
            // This tick delivers the load answer; clearing the log afterwards leaves just the
            // events of the show.
            world.Tick(0.1);
            log.lines.clear();
            network.ShowAd(c.kind, "u");
            EXPECT_TRUE(log.lines.empty()) << c.word;  // nothing inside the show call
            world.Tick(0.1);
            EXPECT_EQ(log.lines, c.afterShow) << c.word << " round " << round;
            EXPECT_FALSE(network.Showing());
        }
        // Requests are counted, not successes, so a scripted failure counts as well.
        EXPECT_EQ(network.ShowRequests(c.kind), 2);
    }
}

TEST(FakeAdNetwork, NoFillFailsLoadsUntilFillIsScripted) {
    engine::World world;
    FakeAdNetwork network(world);
    adtest::AdEventLog log(network);
    network.Initialize("key");
    ASSERT_TRUE(network.Script("nofill"));
    network.LoadAd(AdKind::Rewarded, "u");
    EXPECT_TRUE(log.lines.empty());
    // The refused load gets its answer before filling is switched on again, so the two loads have
    // different outcomes.
    world.Tick(0.1);
    ASSERT_TRUE(network.Script("fill"));
    network.LoadAd(AdKind::Interstitial, "v");
    world.Tick(0.1);
    EXPECT_EQ(log.lines, (Lines{"initialized", "rewarded loadFailed u 204", "interstitial loaded v"}));
    EXPECT_FALSE(network.IsAdReady(AdKind::Rewarded, "u"));
    EXPECT_TRUE(network.IsAdReady(AdKind::Interstitial, "v"));
    EXPECT_EQ(network.SdkKey(), "key");
    // The load that failed is still counted as a request.
    EXPECT_EQ(network.LoadRequests(AdKind::Rewarded), 1);
    EXPECT_EQ(network.LastLoadedUnit(AdKind::Interstitial), "v");
    // An unknown word is refused with false, which is why the other calls assert on the result.
    EXPECT_FALSE(network.Script("later"));
}

}  // namespace
