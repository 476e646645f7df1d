#pragma once
// A new game on a fresh data folder, played through the automation as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/automation_runner.h"
#include "app/game_session.h"
#include "engine/prefs.h"

namespace playtest {

class PlayedGame : public ::testing::Test {
  protected:
    // Before the first start: what the data folder holds already.
    virtual void Prepare() {}
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dataDir = std::filesystem::path(DS_BINARY_DIR) / "tmp" / "played_game" / name;
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Prepare();
        session = std::make_unique<GameSession>(SessionOptions{dataDir, DS_PACKAGED_DIR, 1, true});
        session->Start();
        runner = std::make_unique<AutomationRunner>(*session);
    }

    // Every line must answer ok; returns the last answer.
    nlohmann::json Play(const std::vector<std::string>& lines) {
        nlohmann::json last;
        for (const auto& line : lines) {
            last = runner->Execute(line);
            EXPECT_TRUE(last.value("ok", false)) << line << " -> " << last.dump();
        }
        return last;
    }
    nlohmann::json Do(const std::string& line) { return Play({line}); }
    nlohmann::json Visible(const std::string& path) { return Do("visible " + path); }
    int TutorialIndex() { return Do("state")["tutorialIndex"].get<int>(); }

    std::filesystem::path dataDir;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<AutomationRunner> runner;
};

// A new game whose tutorial is over, with the first floor unlocked and mining by the
// creature bought for it.
class PlayedGameAfterTheTutorial : public PlayedGame {
  protected:
    void Prepare() override { engine::PreferenceStore(dataDir / "preferences.json").SetInt("tutorialIndex", 9); }
    void SetUp() override {
        PlayedGame::SetUp();
        Play({"wait 3.5", "click Playfield/Shaft/Floors/3/UnlockButtons/BtnUnlock", "wait 1",
              "click Playfield/Shaft/Floors/3/Container/BtnBuy", "wait 1",
              "click Playfield/UiCanvas/PanelDragon/Window/Scroller/Content/Cell0/BtnBuy", "wait 1"});
    }
};

}  // namespace playtest
