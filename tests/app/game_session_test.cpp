/*
 * Starts game sessions on an emptied data folder and checks both ways a start can end. A new game
 * keeps its cash through a quit and restart, driven by text commands to AutomationRunner and
 * judged by their JSON answers. A packaged tuning table with an entry missing makes Start throw
 * StartFailure before a save exists.
 */
#include "app/game_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/automation_runner.h"

namespace {

class GameSessionTest : public ::testing::Test {
  protected:
    // Named after the running test, so tests running side by side do not wipe each other's folder.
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
    EXPECT_EQ(runner.Execute("state")["cash"], cash);
    EXPECT_FALSE(runner.Execute("events")["events"].empty());
}

TEST_F(GameSessionTest, AFaultyTuningTableFailsTheStartNamingItsEntryAndCreatesNoSave) {
    // The table is spoilt in a copy, as other tests read DS_PACKAGED_DIR; the copy lies beside the
    // data folder, not in it.
    const std::filesystem::path packaged = dataDir.parent_path() / (dataDir.filename().string() + "-packaged");
    std::filesystem::remove_all(packaged);
    std::filesystem::copy(DS_PACKAGED_DIR, packaged);
    nlohmann::json table = nlohmann::json::parse(std::ifstream(packaged / "tuning.json"));
    table["jackpot"].erase("incomeSeconds");
    // The unnamed stream closes at the end of this statement, so the whole table is on disk before
    // Start reads it.
    std::ofstream(packaged / "tuning.json", std::ios::trunc) << table.dump();
    GameSession session({dataDir, packaged, 7, true});
    try {
        session.Start();
        ADD_FAILURE() << "the game started with a faulty tuning table";
    } catch (const StartFailure& e) {
        // The message has to lead from the data folder through the file to the dotted path of the
        // entry.
        EXPECT_NE(std::string(e.what()).find("the game could not start in " + dataDir.string() +
                                             ": packaged file tuning.json: jackpot.incomeSeconds is missing"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir / "scores.sqlite"));
    std::filesystem::remove_all(packaged);
}

}  // namespace
