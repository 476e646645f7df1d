// The keys: Back closes the top panel exactly as its own close button does, or asks before
// quitting; the moving keys walk a focus over what a tap reaches on the top panel only.
#include <map>
#include <string>
#include <vector>

#include "app/panel_catalogue.h"
#include "board/pg_board_parts.h"
#include "core/enums.h"
#include "engine/node.h"
#include "engine/world.h"
#include "kit/sound_manager.h"
#include "played_game.h"
#include "screens/panel_parts/ad_boost.h"
#include "screens/panel_parts/alert.h"
#include "screens/panel_parts/dragon_shop.h"
#include "screens/panel_parts/free_gems.h"
#include "screens/panel_parts/hundredfold.h"
#include "screens/panel_parts/instant_cash.h"
#include "screens/panel_parts/jackpot.h"
#include "screens/panel_parts/level_up.h"
#include "screens/panel_parts/offline_earning.h"
#include "screens/panel_parts/quit.h"
#include "screens/panel_parts/reset.h"
#include "screens/panel_parts/settings.h"
#include "screens/panel_parts/statistics.h"
#include "screens/ui_manager.h"

namespace {

const std::string kCanvas = "Playfield/UiCanvas/";

class KeyRouter : public playtest::PlayedGameAfterTheTutorial {
  protected:
    void SetUp() override {
        PlayedGameAfterTheTutorial::SetUp();
        SoundManager::sink = [this](const std::string& clip) { sounds.push_back(clip); };
    }
    void TearDown() override { SoundManager::sink = {}; }

    // What a close did: the sounds, the analytics events, the open panels after it.
    struct Effect {
        std::vector<std::string> sounds, events;
        nlohmann::json panels;
        bool operator==(const Effect&) const = default;
    };
    template <class Close>
    Effect Closing(int panel, Close close) {
        session->Scene().ui->LoadStorePanel(panel);
        Do("wait 0.5");
        sounds.clear();
        const std::size_t eventsBefore = Do("events")["events"].size();
        close();
        Do("wait 0.5");
        Effect effect{sounds, {}, Do("state")["panels"]};
        const nlohmann::json events = Do("events")["events"];
        // The game's own events; the attribution's conversion value moves at impression counts of its own.
        for (std::size_t i = eventsBefore; i < events.size(); ++i)
            if (events[i]["name"].get<std::string>().rfind("gae_", 0) == 0) effect.events.push_back(events[i]["name"]);
        return effect;
    }
    std::string Focused(const std::string& key) {
        const nlohmann::json focused = Do("key " + key)["focused"];
        return focused.is_null() ? "" : focused.get<std::string>();
    }

    std::vector<std::string> sounds;
};

// Every panel the game can open, each with the button a player closes it by.
const std::map<std::string_view, panel_parts::Button> kCloseButtons = {
    {OffLineEarningParts::Template, OffLineEarningParts::BtnCross},
    {AlertParts::Template, AlertParts::BtnCross},
    {LevelUpParts::Template, LevelUpParts::BtnCross},
    {DragonShopParts::Template, DragonShopParts::BtnCross},
    {AdBoostParts::Template, AdBoostParts::BtnCross},
    {PgBoardParts::Template, PgBoardParts::crossBtn},
    {JackpotParts::Template, JackpotParts::BtnBack},
    {HundredfoldParts::Template, HundredfoldParts::btnCross},
    {InstantCashParts::Template, InstantCashParts::btnCross},
    {FreeGemsParts::Template, FreeGemsParts::btnCross},
    {SettingsParts::Template, SettingsParts::BtnCross},
    {StatisticsParts::Template, StatisticsParts::BtnCross},
    {QuitParts::Template, QuitParts::BtnCross},
    {ResetParts::Template, ResetParts::BtnCross},
};

TEST_F(KeyRouter, EscapeAndBackspaceCloseEveryPanelAsItsCloseButtonDoes) {
    for (const auto& [id, entry] : AllPanelTemplates().Entries()) {
        SCOPED_TRACE(entry.name);
        const auto button = kCloseButtons.find(entry.name);
        ASSERT_NE(button, kCloseButtons.end()) << "a panel with no close button known to this test";
        const std::string path = kCanvas + entry.name + "/" + std::string(button->second.path);
        const Effect byButton = Closing(id, [&] { Do("invoke " + path); });
        for (const char* key : {"Escape", "Backspace"}) {
            const Effect byKey = Closing(id, [&] { Do(std::string("key ") + key); });
            EXPECT_EQ(byKey.sounds, byButton.sounds) << key;
            EXPECT_EQ(byKey.events, byButton.events) << key;
            EXPECT_EQ(byKey.panels, byButton.panels) << key;
        }
        // Closed: gone, or (the hundredfold) its content hidden with its button.
        EXPECT_FALSE(runner->Execute("shown " + path).value("shown", false)) << "still open";
        if (entry.name == JackpotParts::Template) {  // missing out on the jackpot shows an interstitial
            EXPECT_FALSE(byButton.events.empty());
        }
    }
}

// A panel binds its buttons as it starts; a key pressed the moment it opens must find it
// ready, as a tap on its close button would.
TEST_F(KeyRouter, EscapeClosesAPanelTheMomentItOpens) {
    for (const char* opener :
         {"Playfield/ResourceBar/BtnSettings", "Playfield/MenuStrip/BtnLevelUp", "Playfield/MenuStrip/BtnDragon"}) {
        Play({std::string("click ") + opener, "key Escape", "wait 0.5"});
        EXPECT_EQ(Do("state")["panels"], nlohmann::json::array()) << opener;
    }
}

// A tap beside the window closes the panels that hold nothing on its way, as their close
// button does; a tap on the window's own ground closes nothing.
TEST_F(KeyRouter, ATapOutsideClosesInstantCashFreeGemsAndTheBoard) {
    struct Case {
        Panel panel;
        std::string_view name;
        engine::Vec2 inside, outside;
    };
    const Case cases[] = {
        {Panel::PanelInstantCash, InstantCashParts::Template, {100, 1500}, {540, 250}},
        {Panel::PanelGetFreeGemPopup, FreeGemsParts::Template, {200, 1250}, {540, 400}},
        {Panel::PanelPgBoard, PgBoardParts::Template, {190, 1235}, {60, 960}},  // beside a chest, beside the boards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const std::string panel = kCanvas + std::string(c.name);
        session->Scene().ui->LoadStorePanel(PanelNo(c.panel));
        Do("wait 2");
        const auto tap = [&](engine::Vec2 at) {
            Play({"tap " + std::to_string(at.x) + " " + std::to_string(at.y), "wait 0.5"});
        };
        tap(c.inside);
        ASSERT_NE(session->World().Find(panel), nullptr) << "a tap on the window closed it";
        tap(c.outside);
        EXPECT_EQ(session->World().Find(panel), nullptr) << "a tap outside left it open";
    }
}

TEST_F(KeyRouter, EscapeOnThePlayfieldAsksBeforeQuittingAndQuitEndsTheGameWithItsSave) {
    const std::string quit = kCanvas + std::string(QuitParts::Template);
    const nlohmann::json cash = Do("state")["cash"];
    // A frame after each opening: a panel's buttons are wired at its first frame.
    Play({"key Escape", "wait 0.1"});
    EXPECT_EQ(Do("state")["panels"], nlohmann::json::array({QuitParts::Template}));
    Play({"key Escape", "wait 0.1"});  // no: keep playing
    EXPECT_EQ(Do("state")["panels"], nlohmann::json::array());
    Play({"key Escape", "wait 0.1"});
    Play({"click " + quit + "/Window/BtnStay", "wait 0.1"});
    EXPECT_EQ(Do("state")["panels"], nlohmann::json::array());

    Play({"key Escape", "wait 0.1"});
    std::string focused;
    for (int i = 0; i < 4 && focused != quit + "/Window/BtnQuit"; ++i) focused = Focused("Tab");
    ASSERT_EQ(focused, quit + "/Window/BtnQuit");
    Do("key Return");
    EXPECT_EQ(runner->Execute("state").value("code", ""), "not-running");
    Do("restart");
    EXPECT_EQ(Do("state")["cash"], cash);
    EXPECT_EQ(Do("state")["panels"], nlohmann::json::array());
}

// The hundredfold panel stays in the canvas once closed, its content hidden: no longer on
// top. A panel whose close button is hidden meanwhile (the board while a chest's gems fly)
// keeps Back and a tap outside from doing anything.
TEST_F(KeyRouter, BackGoesPastAClosedHundredfoldButNotPastAHiddenCloseButton) {
    const std::string hundredfold = kCanvas + std::string(HundredfoldParts::Template);
    session->Scene().ui->LoadStorePanel(PanelNo(Panel::Panel100x));
    Play({"wait 0.5", "invoke " + hundredfold + "/" + std::string(HundredfoldParts::btnCross.path), "key Escape",
          "wait 0.5"});
    EXPECT_EQ(Do("state")["panels"], nlohmann::json::array({HundredfoldParts::Template, QuitParts::Template}));
    Play({"key Escape", "wait 0.5"});

    const std::string board = kCanvas + std::string(PgBoardParts::Template);
    session->Scene().ui->LoadStorePanel(PanelNo(Panel::PanelPgBoard));
    Do("wait 2");
    session->World().Find(board + "/" + std::string(PgBoardParts::crossBtn.path))->SetActive(false);
    Play({"key Escape", "tap 60 960", "wait 0.5"});
    EXPECT_EQ(Do("state")["panels"], nlohmann::json::array({HundredfoldParts::Template, PgBoardParts::Template}));
}

TEST_F(KeyRouter, TheFocusWalksOnlyTheTopPanelInReadingOrderAndByDirection) {
    const std::string window = kCanvas + std::string(QuitParts::Template) + "/Window/";
    const std::string cross = window + "BtnCross", leave = window + "BtnQuit", stay = window + "BtnStay";
    Play({"key Escape", "wait 0.1"});
    // Close (top right), then the row below from the left; the backdrop button takes no focus.
    EXPECT_EQ(Focused("Tab"), cross);
    EXPECT_EQ(Focused("Tab"), leave);
    EXPECT_EQ(Focused("Tab"), stay);
    EXPECT_EQ(Focused("Tab"), cross);
    EXPECT_EQ(Focused("Shift+Tab"), stay);
    EXPECT_EQ(Focused("Left"), leave);
    EXPECT_EQ(Focused("Left"), leave) << "nothing further left";
    EXPECT_EQ(Focused("Right"), stay);
    EXPECT_EQ(Focused("Up"), cross);
    EXPECT_EQ(Focused("Down"), stay) << "the nearest below";
    Play({"key Enter", "wait 0.1"});  // keep playing
    EXPECT_EQ(Do("state")["panels"], nlohmann::json::array());

    // On the playfield the focus reaches floors, stations and menus, but never a panel's part.
    std::vector<std::string> seen;
    for (std::string at = Focused("Tab"); std::find(seen.begin(), seen.end(), at) == seen.end(); at = Focused("Tab"))
        seen.push_back(at);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Playfield/Shaft/Elevator/Cabin"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Playfield/TopCell/Cart"), seen.end());
    for (const std::string& at : seen) EXPECT_EQ(at.rfind(kCanvas + "Panel", 0), std::string::npos) << at;
    EXPECT_EQ(Focused("Escape"), "") << "Back takes the focus away";
}

}  // namespace
