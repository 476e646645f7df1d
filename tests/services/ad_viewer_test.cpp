/*
 * Follows rewarded video requests through AdViewer, from the call to the one answer its callback
 * gets. The first test runs a table of network outcomes and compares the answer, the events and a
 * log line; the other two overlap requests or end one early while its video plays. The scripted
 * network answers only when the world's time moves on, so what is checked straight after a call
 * differs from what is checked after the frames. MarkEvents sets the point from which events are
 * compared.
 */
#include "services/ad_viewer.h"

#include <gtest/gtest.h>

#include "ad_env.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "services/networking.h"

namespace {

using Tolvo::AdViewer;
using Names = std::vector<std::string>;

TEST(AdViewer, RequestEventsLogLinesAndTheSingleAnswerFollowTheOutcome) {
    struct Case {
        const char* placement;
        const char* answer;  // how the network answers the show; "nofill": no video ready
        Names events;
        bool completed;
        const char* logLine;
    };
    // A skipped and a failed show record the same kinds of events and differ in the log line.
    // Without a video the events stop after the click, and an empty placement is reported as
    // DefaultAdSource.
    const Case cases[] = {
        {"JackpotPanel",
         "finish",
         {"JackpotPanelAdWatchCalled", "gae_RewadwatchClicked", "JackpotPanelOnlineAdOpen", "gae_RewadwatchShow",
          "JackpotPanelOnlineAdComplete", "gae_Rewadwatchcompleted"},
         true,
         "AdViewer ThingsToDoAfterAdClosed. success: True isOnlineAd: True adSource: JackpotPanel"},
        {"Panel100X",
         "skip",
         {"Panel100XAdWatchCalled", "gae_RewadwatchClicked", "Panel100XOnlineAdOpen", "gae_RewadwatchShow"},
         false,
         "AdViewer ThingsToDoAfterAdClosed. success: False isOnlineAd: True adSource: Panel100X"},
        {"AdBoostPanel",
         "fail",
         {"AdBoostPanelAdWatchCalled", "gae_RewadwatchClicked", "AdBoostPanelOnlineAdOpen", "gae_RewadwatchShow"},
         false,
         "AdViewer ThingsToDoAfterAdOpened. crosspromo: False adSource: AdBoostPanel"},
        {"",
         "finish",
         {"DefaultAdSourceAdWatchCalled", "gae_RewadwatchClicked", "DefaultAdSourceOnlineAdOpen", "gae_RewadwatchShow",
          "DefaultAdSourceOnlineAdComplete", "gae_Rewadwatchcompleted"},
         true,
         "AdViewer ThingsToDoBeforeAdOpened. isOnlineAd: True adSource: DefaultAdSource"},
        {"PGBoard",
         "nofill",
         {"PGBoardAdWatchCalled", "gae_RewadwatchClicked"},
         false,
         "ADREQ_RW => NOT AVAILABLE...."},
    };
    for (const auto& c : cases) {
        const bool noVideo = std::string(c.answer) == "nofill";
        adtest::AdEnv env;
        // The script has to be set before StartAds, because the first loads go out there and
        // "nofill" must already apply to them.
        env.network.Script(c.answer);
        env.StartAds();
        env.MarkEvents();
        engine::LogCapture log;
        std::vector<bool> answers;
        AdViewer::Instance().ShowVideoAdOrCrossPromo([&](bool completed) { answers.push_back(completed); },
                                                     c.placement);
        // Without a video the answer comes inside the call; otherwise only after the close.
        EXPECT_EQ(answers.size(), noVideo ? 1u : 0u) << c.placement;
        env.Frame();
        env.Frame();
        // Comparing the whole list also catches a second call of the callback, not just a wrong
        // answer.
        EXPECT_EQ(answers, std::vector<bool>{c.completed}) << c.placement;
        EXPECT_EQ(env.EventsSinceMark(), c.events) << c.placement;
        EXPECT_TRUE(log.Contains(c.logLine)) << c.placement;
        EXPECT_TRUE(AdViewer::Instance().adSource.empty());
        EXPECT_FALSE(AdViewer::Instance().adViewCompleteCallback);
        if (!noVideo) {
            // The empty placement must show up here under its replacement name, which gives
            // "DefaultAdSourceAdView".
            const std::string shown = *c.placement ? c.placement : "DefaultAdSource";
            EXPECT_EQ(Tolvo::Networking::getInstance().video_ad_source, shown + "AdView");
            // The counter goes up for a show that was skipped or failed as well, not only for a
            // completed one.
            EXPECT_EQ(engine::Prefs::GetInt("AdCounter"), 1) << c.placement;
        }
    }
}

TEST(AdViewer, ARequestWhileAVideoPlaysIsRefusedAndTheVideoKeepsItsOwnRequest) {
    adtest::AdEnv env;
    env.StartAds();
    env.MarkEvents();
    auto& viewer = AdViewer::Instance();
    std::vector<bool> first, second, third;

    viewer.ShowVideoAdOrCrossPromo([&](bool completed) { first.push_back(completed); }, "JackpotPanel");
    // The refused request is answered with false inside the call, and must neither replace the
    // first callback nor take over its placement.
    viewer.ShowVideoAdOrCrossPromo([&](bool completed) { second.push_back(completed); }, "Panel100X");
    EXPECT_TRUE(first.empty()) << "the video on screen still belongs to the first asker";
    EXPECT_EQ(second, std::vector<bool>{false});
    env.world->Advance(2);  // the first video closes with its reward and the next one loads
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(second.size(), 1u);
    // The refused request leaves its two request events but no open event, and the completion that
    // follows still carries the first placement, JackpotPanel.
    EXPECT_EQ(env.EventsSinceMark(),
              (Names{"JackpotPanelAdWatchCalled", "gae_RewadwatchClicked", "JackpotPanelOnlineAdOpen",
                     "gae_RewadwatchShow", "Panel100XAdWatchCalled", "gae_RewadwatchClicked",
                     "JackpotPanelOnlineAdComplete", "gae_Rewadwatchcompleted"}));

    // The viewer starts clean for the next request.
    env.network.Script("skip");
    viewer.ShowVideoAdOrCrossPromo([&](bool completed) { third.push_back(completed); }, "PGBoard");
    env.world->Advance(2);
    EXPECT_EQ(third, std::vector<bool>{false});
    // Both earlier callbacks were called once each, so the sum stays 2 if the third request's
    // close reaches only its own callback.
    EXPECT_EQ(first.size() + second.size(), 2u);
}

TEST(AdViewer, ACloseAfterTheRequestWasEndedStillNamesItsPlacement) {
    adtest::AdEnv env;
    env.StartAds();
    auto& viewer = AdViewer::Instance();
    std::vector<bool> answers;
    viewer.ShowVideoAdOrCrossPromo([&](bool completed) { answers.push_back(completed); }, "AdBoostPanel");
    // The callback gets its false here, before the video has closed. The later close must still be
    // recorded under AdBoostPanel, without answering a second time.
    viewer.ShowCrossPromoAd();  // ends the request while its video plays
    EXPECT_EQ(answers, std::vector<bool>{false});
    env.MarkEvents();
    env.world->Advance(2);
    EXPECT_EQ(env.EventsSinceMark(), (Names{"AdBoostPanelOnlineAdComplete", "gae_Rewadwatchcompleted"}));
    EXPECT_EQ(answers.size(), 1u);
}

}  // namespace
