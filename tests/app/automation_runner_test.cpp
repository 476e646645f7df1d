#include "app/automation_runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/game_host.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {

// A bare world with a few controls, to check the runner's own rules.
class WorldHost final : public GameHost {
  public:
    engine::World world;
    double clockJumps = 0;
    bool running = true;
    int restarts = 0;

    engine::World& World() override { return world; }
    bool Running() const override { return running; }
    void Advance(double seconds) override { world.Advance(seconds); }
    void JumpClock(double seconds) override { clockJumps += seconds; }
    nlohmann::json State() override { return {{"cash", "12"}}; }
    nlohmann::json Events() override { return nlohmann::json::array({"app_open"}); }
    bool ScriptAds(std::string_view answer) override { return answer == "finish"; }
    void Screenshot(const std::filesystem::path&) override {}
    void Quit() override { running = false; }
    void Kill() override { running = false; }
    void Restart() override {
        running = true;
        ++restarts;
    }
};

class AutomationRunnerTest : public ::testing::Test {
  protected:
    WorldHost host;
    AutomationRunner runner{host};
    int clicks = 0;

    void SetUp() override {
        auto& canvas = host.world.Root().AddChild("Canvas");
        canvas.AddChild("Go").AddComponent<engine::Button>().AddListener([this] { ++clicks; });
        canvas.AddChild("Locked").AddComponent<engine::Button>().SetInteractable(false);
        auto& hidden = canvas.AddChild("Hidden");
        hidden.AddComponent<engine::Button>();
        hidden.SetActive(false);
        canvas.AddChild("Title").AddComponent<engine::Label>().text = "Dragonshaft";
        canvas.AddChild("Plain");
    }

    std::string Error(std::string_view line) {
        auto answer = runner.Execute(line);
        EXPECT_FALSE(answer["ok"].get<bool>()) << line;
        return answer.value("error", "");
    }
};

TEST_F(AutomationRunnerTest, ClickRunsTheButtonOnlyWhenItCanBeClicked) {
    EXPECT_TRUE(runner.Execute("click Canvas/Go")["ok"].get<bool>());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Error("click Canvas/Nothing"), "no node Canvas/Nothing");
    EXPECT_EQ(Error("click Canvas/Hidden"), "Canvas/Hidden is hidden");
    EXPECT_EQ(Error("click Canvas/Locked"), "Canvas/Locked is not interactable");
    EXPECT_EQ(Error("click Canvas/Plain"), "Canvas/Plain is neither a button nor tappable");
    EXPECT_EQ(clicks, 1);
}

TEST_F(AutomationRunnerTest, ReadsTextAndVisibility) {
    EXPECT_EQ(runner.Execute("text Canvas/Title")["text"], "Dragonshaft");
    EXPECT_EQ(runner.Execute("shown Canvas/Hidden")["shown"], false);
    EXPECT_EQ(runner.Execute("shown Canvas/Title")["shown"], true);
    EXPECT_EQ(Error("text Canvas/Plain"), "Canvas/Plain has no text");
}

TEST_F(AutomationRunnerTest, WaitAndClockTakeNumbers) {
    EXPECT_DOUBLE_EQ(runner.Execute("wait 1.5")["time"].get<double>(), 1.5);
    EXPECT_DOUBLE_EQ(host.world.Clock().Time(), 1.5);
    for (auto bad : {"wait", "wait soon", "wait -1", "wait nan", "clock 5", "clock +x"}) Error(bad);
    runner.Execute("clock +3600");
    runner.Execute("clock -600.5");
    EXPECT_DOUBLE_EQ(host.clockJumps, 2999.5);
}

TEST_F(AutomationRunnerTest, StoppedGameTakesOnlyTheClockEventsAndRestart) {
    runner.Execute("quit");
    EXPECT_EQ(Error("state"), "the game is not running; use restart");
    EXPECT_EQ(Error("click Canvas/Go"), "the game is not running; use restart");
    EXPECT_TRUE(runner.Execute("clock +3600")["ok"].get<bool>());
    EXPECT_DOUBLE_EQ(host.clockJumps, 3600);
    EXPECT_TRUE(runner.Execute("events")["ok"].get<bool>());
    EXPECT_TRUE(runner.Execute("restart")["ok"].get<bool>());
    EXPECT_EQ(runner.Execute("state")["cash"], "12");
}

TEST_F(AutomationRunnerTest, RunAnswersEveryCommandLineAndCountsFailures) {
    std::istringstream script("# a comment\n\nclick Canvas/Go\nfly away\nad finish\nad maybe\nevents\n");
    std::ostringstream out;
    EXPECT_EQ(runner.Run(script, out), 2);
    std::istringstream answers(out.str());
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(answers, line)) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1]["error"], "unknown command fly");
    EXPECT_EQ(lines[4]["events"][0], "app_open");
}

}  // namespace
