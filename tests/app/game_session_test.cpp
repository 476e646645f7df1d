/*
 * Plays a new game headlessly through text commands on an emptied data folder, then quits and
 * restarts it within one session object. The cash must come through unchanged, and the event list
 * must not be empty afterwards.
 */
#include "app/game_session.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/automation_runner.h"

namespace {

class GameSessionTest : public ::testing::Test {
  protected:
    // Named after the running test, so tests of this fixture never share saved files.
    std::filesystem::path dataDir =
        std::filesystem::path(DS_BINARY_DIR) / "tmp" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    void SetUp() override {
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
    SessionOptions Options() const { return {dataDir, DS_PACKAGED_DIR, 7, true}; }
};

TEST_F(GameSessionTest, NewGameStartsAndSurvivesQuitAndRestart) {
    GameSession session(Options());
    session.Start();
    AutomationRunner runner(session);
    EXPECT_TRUE(runner.Execute("wait 4")["ok"].get<bool>());
    auto state = runner.Execute("state");
    ASSERT_TRUE(state["ok"].get<bool>()) << state.dump();
    EXPECT_FALSE(state["floors"].empty()) << state.dump();
    const auto cash = state["cash"];
    EXPECT_TRUE(runner.Execute("quit")["ok"].get<bool>());
    EXPECT_TRUE(runner.Execute("restart")["ok"].get<bool>());
    runner.Execute("wait 4");
    // An exact match, so the second four-second wait must neither earn nor spend coins.
    EXPECT_EQ(runner.Execute("state")["cash"], cash);
    EXPECT_FALSE(runner.Execute("events")["events"].empty());
}

}  // namespace
