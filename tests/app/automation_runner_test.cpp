/*
 * Checks the command runner by feeding it command lines and reading its JSON answers, with a real
 * engine world behind a host that records what is asked of it. Commands end either at the world's
 * nodes, where listeners count the presses, or at the host, whose clock jumps, screenshots and
 * running flag the tests read back. Each test gets its own host, world and runner, so counts start
 * at zero. Positions are layout points on a screen 1080 wide and 1920 high with y growing upwards,
 * and the expected rectangles follow from them.
 */
#include "app/automation_runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../engine/temp_folder.h"
#include "app/game_host.h"
#include "engine/scroll_area.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/write_trouble.h"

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
    // A jump is only added up and does not touch the world's clock, so a test can tell it apart
    // from waiting.
    void JumpClock(double seconds) override { clockJumps += seconds; }
    // One fixed field gives the comparison with a recorded state a known value to match or miss.
    nlohmann::json State() override { return {{"cash", "12"}}; }
    nlohmann::json Events() override { return nlohmann::json::array({"app_open"}); }
    // An empty string means the answer was accepted; other text is the reason, which the runner
    // passes on as its error.
    std::string ScriptAds(std::string_view answer) override { return answer == "finish" ? "" : "not finish"; }
    std::vector<std::filesystem::path> screenshots;
    // Keeps the path and writes no picture, so the list shows which requests the runner let
    // through.
    void Screenshot(const std::filesystem::path& file) override { screenshots.push_back(file); }
    void Quit() override { running = false; }
    void Kill() override { running = false; }
    // The world is kept as it is, so nodes placed before a quit are still there after a restart.
    void Restart() override {
        running = true;
        ++restarts;
    }
};

class AutomationRunnerTest : public ::testing::Test {
  protected:
    // Has to stay declared before the runner, which is built on it.
    WorldHost host;
    AutomationRunner runner{host};
    int clicks = 0;

    // Nodes side by side, placed from the screen's centre (layout point 540, 960).
    void SetUp() override {
        // Anchors at opposite corners with no extra size stretch the canvas over the whole root,
        // which puts its centre at 540, 960.
        auto& canvas = host.world.Root().AddChild("Canvas");
        canvas.rect.anchorMin = {0, 0};
        canvas.rect.anchorMax = {1, 1};
        canvas.rect.sizeDelta = {0, 0};
        Place(canvas, "Go", {0, 0}).AddComponent<engine::Button>().AddListener([this] { ++clicks; });
        Place(canvas, "Locked", {0, 300}).AddComponent<engine::Button>().SetInteractable(false);
        auto& hidden = Place(canvas, "Hidden", {0, -300});
        hidden.AddComponent<engine::Button>();
        hidden.SetActive(false);
        Place(canvas, "Title", {300, 0}).AddComponent<engine::Label>().text = "Dragonshaft";
        Place(canvas, "Plain", {-300, 0});
        Place(canvas, "Buy", {300, 300}).AddComponent<engine::Button>().AddListener([] {
            engine::WriteTrouble::Refused("The purchase could not be saved");
        });
    }

    // The offset runs from the parent's centre to the node's centre: {0, -300} on the canvas with
    // the default size gives a centre at 540, 660 and a rectangle from 440, 610 to 640, 710. The
    // opaque picture lets the node cover others, but it takes no taps unless a test sets
    // raycastTarget.
    engine::Node& Place(engine::Node& parent, const char* name, engine::Vec2 at, engine::Vec2 size = {200, 100}) {
        auto& node = parent.AddChild(name);
        node.rect.anchoredPosition = at;
        node.rect.sizeDelta = size;
        node.AddComponent<engine::Image>().color = {1, 1, 1, 1};
        return node;
    }
    engine::Node& Canvas() { return *host.world.Find("Canvas"); }

    // Callers that drop the returned message still check that the line was refused.
    std::string Error(std::string_view line) {
        auto answer = runner.Execute(line);
        EXPECT_FALSE(answer["ok"].get<bool>()) << line;
        return answer.value("error", "");
    }
    bool Ok(std::string_view line) {
        auto answer = runner.Execute(line);
        EXPECT_TRUE(answer["ok"].get<bool>()) << line << " -> " << answer.dump();
        return answer.value("ok", false);
    }
};

// Both commands share their refusals, so the same lines run once for each. The totals of two show
// that each command ran each listener once and that the refused lines ran none.
TEST_F(AutomationRunnerTest, InvokeAndClickRunOnlyWhatCanBeClicked) {
    int taps = 0;
    Place(Canvas(), "Pet", {0, 600}).AddComponent<engine::Clickable>().onTap = [&] { ++taps; };
    // With no onTap set there is nothing to run, which is refused with a message of its own.
    Place(Canvas(), "Statue", {0, -600}).AddComponent<engine::Clickable>();
    for (const std::string command : {"invoke ", "click "}) {
        EXPECT_TRUE(Ok(command + "Canvas/Go"));
        EXPECT_TRUE(Ok(command + "Canvas/Pet"));
        EXPECT_EQ(Error(command + "Canvas/Nothing"), "no node Canvas/Nothing");
        EXPECT_EQ(Error(command + "Canvas/Hidden"), "Canvas/Hidden is hidden");
        EXPECT_EQ(Error(command + "Canvas/Locked"), "Canvas/Locked is not interactable");
        EXPECT_EQ(Error(command + "Canvas/Plain"), "Canvas/Plain is neither a button nor tappable");
        EXPECT_EQ(Error(command + "Canvas/Statue"), "Canvas/Statue does nothing when tapped");
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(taps, 2);
}

TEST_F(AutomationRunnerTest, ClickTapsWhereTheNodeIsDrawnAndNamesWhatWouldTakeTheTap) {
    // A picture that takes no taps lets the tap through; a button over the centre takes it.
    Place(Canvas(), "Cloud", {0, 0});
    EXPECT_TRUE(Ok("click Canvas/Go"));
    // Spans 490 to 690 across and 930 to 1030 up, so it holds Go's centre at 540, 960, where the
    // click aims.
    Place(Canvas(), "Over", {50, 20}).AddComponent<engine::Button>();
    EXPECT_EQ(Error("click Canvas/Go"), "Canvas/Go would not get the tap: Canvas/Over takes it");
    // Hidden so that the backdrop alone can stop the next click on Go.
    Canvas().Child("Over")->SetActive(false);

    // A backdrop stops it; a button of its own panel still gets it.
    auto& backdrop = Place(Canvas(), "Backdrop", {0, 0}, {1080, 1920});
    // Without this flag the full-screen picture would let the tap through as Cloud does; with it,
    // no button is needed to stop one.
    backdrop.GetComponent<engine::Image>()->raycastTarget = true;
    EXPECT_EQ(Error("click Canvas/Go"), "Canvas/Go would not get the tap: Canvas/Backdrop takes it");
    int panelClicks = 0;
    Place(backdrop, "Close", {0, 600}).AddComponent<engine::Button>().AddListener([&] { ++panelClicks; });
    EXPECT_TRUE(Ok("click Canvas/Backdrop/Close"));
    EXPECT_EQ(panelClicks, 1);
    // Only the first click on Go went through; the two refused ones must not have run its
    // listener.
    EXPECT_EQ(clicks, 1);
}

TEST_F(AutomationRunnerTest, ClickAndVisibleRefuseWhatIsOffScreenOrClipped) {
    // Its centre lies at 2540 across, far beyond the screen's width of 1080.
    Place(Canvas(), "Away", {2000, 0}).AddComponent<engine::Button>();
    auto& area = Place(Canvas(), "Area", {0, -600}, {400, 200});
    // The viewport covers 340 to 740 across and 260 to 460 up. Content 1000 high leaves 800 to
    // scroll, so neither move below reaches the end.
    area.AddComponent<engine::ScrollArea>().SetContentHeight(1000);
    Place(area, "Below", {0, -300}).AddComponent<engine::Button>();
    EXPECT_EQ(Error("click Canvas/Away"), "Canvas/Away is off screen");
    EXPECT_EQ(Error("click Canvas/Area/Below"), "Canvas/Area/Below is clipped by Canvas/Area");
    const auto clipped = runner.Execute("visible Canvas/Area/Below");
    EXPECT_EQ(clipped["visible"], false);
    EXPECT_EQ(clipped["clippedBy"], "Canvas/Area");
    // Where it would be drawn: centred 540 across, 300 below the area's centre at 360.
    EXPECT_EQ(clipped["rect"], (nlohmann::json{{"x", 440}, {"y", 10}, {"width", 200}, {"height", 100}}));

    // Scrolled up 180, a sliver of it shows: a tap can reach it there, but a player does
    // not see it while its middle is cut off.
    int taps = 0;
    area.Child("Below")->GetComponent<engine::Button>()->AddListener([&] { ++taps; });
    EXPECT_TRUE(Ok("drag 540 300 540 480"));
    // Moving up 180 takes the button from 10-110 to 190-290, and the viewport begins at 260, which
    // leaves 30 showing. Its centre at 240 is still below that edge, so it counts as clipped.
    const auto sliver = runner.Execute("visible Canvas/Area/Below");
    EXPECT_EQ(sliver["why"], "clipped by Canvas/Area") << sliver.dump();
    EXPECT_EQ(sliver["rect"], (nlohmann::json{{"x", 440}, {"y", 260}, {"width", 200}, {"height", 30}}));
    // The tap has to aim at the part that shows, because the button's own centre is outside the
    // viewport.
    EXPECT_TRUE(Ok("click Canvas/Area/Below"));
    EXPECT_EQ(taps, 1);

    // Scrolled into view, the part inside the viewport is what shows and what a tap aims at.
    EXPECT_TRUE(Ok("wheel 540 360 -1"));
    // One notch down scrolls 120 further, 300 in all, so the button now lies at 310 to 410, wholly
    // inside 260 to 460.
    const auto shown = runner.Execute("visible Canvas/Area/Below");
    EXPECT_EQ(shown["visible"], true) << shown.dump();
    EXPECT_EQ(shown["rect"], (nlohmann::json{{"x", 440}, {"y", 310}, {"width", 200}, {"height", 100}}));
    EXPECT_TRUE(Ok("click Canvas/Area/Below"));
    EXPECT_EQ(taps, 2);
}

TEST_F(AutomationRunnerTest, VisibleGivesTheDrawnRectangleAndWhatHidesIt) {
    const auto go = runner.Execute("visible Canvas/Go");
    EXPECT_EQ(
        go, (nlohmann::json{
                {"ok", true}, {"visible", true}, {"rect", {{"x", 440}, {"y", 910}, {"width", 200}, {"height", 100}}}}));
    // Its own parts drawn over it are part of it.
    Place(*Canvas().Child("Go"), "Caption", {0, 0}).AddComponent<engine::Label>().text = "Go";
    EXPECT_EQ(runner.Execute("visible Canvas/Go")["visible"], true);

    // A hidden node still gets a rectangle, worked out from its place: its centre is at 660 and
    // half its height is 50, hence the 610.
    const auto hidden = runner.Execute("visible Canvas/Hidden");
    EXPECT_EQ(hidden["why"], "hidden");
    EXPECT_EQ(hidden["rect"]["y"], 610);

    Canvas().Child("Plain")->GetComponent<engine::Image>()->color.a = 0;
    EXPECT_EQ(runner.Execute("visible Canvas/Plain")["why"], "fully transparent");

    Place(Canvas(), "Cloud", {60, 30});
    // Cloud covers 500 to 700 across and 940 to 1040 up: Go's centre but not its left part, and
    // that is enough. Unlike a click, this goes by what is drawn, so a picture that takes no taps
    // hides the node too.
    const auto covered = runner.Execute("visible Canvas/Go");
    EXPECT_EQ(covered["visible"], false);
    EXPECT_EQ(covered["why"], "covered by Canvas/Cloud");
    EXPECT_EQ(covered["coveredBy"], "Canvas/Cloud");
    EXPECT_EQ(Error("visible Canvas/Nothing"), "no node Canvas/Nothing");
}

TEST_F(AutomationRunnerTest, TapDragAndWheelTakeLayoutCoordinates) {
    EXPECT_TRUE(Ok("tap 540 960"));
    // Still on Go, whose rectangle reaches up to 1010; the half point shows that fractions are
    // taken.
    EXPECT_TRUE(Ok("tap 539.5 1005"));
    EXPECT_TRUE(Ok("tap 100 100"));  // nothing there
    EXPECT_EQ(clicks, 2);

    auto& area = Place(Canvas(), "Area", {0, -600}, {400, 400});
    auto& scroll = area.AddComponent<engine::ScrollArea>();
    scroll.SetContentHeight(2000);
    // The finger goes up 300 over half a second: later content comes into view, time passes.
    const auto dragged = runner.Execute("drag 540 300 540 600 0.5");
    EXPECT_DOUBLE_EQ(dragged["time"].get<double>(), 0.5) << dragged.dump();
    // The finger lets go at 600, above the area's upper edge at 560, and the full 300 still
    // counts.
    EXPECT_NEAR(scroll.ScrollPosition(), 300, 0.01);
    EXPECT_TRUE(Ok("drag 540 500 540 400"));  // at once
    EXPECT_NEAR(scroll.ScrollPosition(), 200, 0.01);
    EXPECT_TRUE(Ok("wheel 540 360 1"));  // a notch up: earlier content
    // A notch is worth 120 points, so 200 becomes 80.
    EXPECT_NEAR(scroll.ScrollPosition(), 200 - 120, 0.01);
    EXPECT_TRUE(Ok("drag 540 960 540 1500"));  // starting on a button scrolls nothing and clicks nothing
    EXPECT_NEAR(scroll.ScrollPosition(), 80, 0.01);
    EXPECT_EQ(clicks, 2);

    // Wrong counts, malformed numbers and values out of range. Only the refusal matters here, so
    // the messages are dropped.
    for (auto bad : {"tap", "tap 1", "tap 1 2 3", "tap x 2", "tap 1e9 0", "drag 1 2 3", "drag 1 2 3 4 -1",
                     "drag 1 2 3 4 61", "drag 1 2 3 4 5 6", "wheel 1 2", "wheel 1 2 1e6", "wheel 1 2 nan"})
        Error(bad);
}

TEST_F(AutomationRunnerTest, ReadsTextAndVisibility) {
    EXPECT_EQ(runner.Execute("text Canvas/Title")["text"], "Dragonshaft");
    EXPECT_EQ(runner.Execute("shown Canvas/Hidden")["shown"], false);
    EXPECT_EQ(runner.Execute("shown Canvas/Title")["shown"], true);
    // A node without a label is refused instead of answering with an empty text.
    EXPECT_EQ(Error("text Canvas/Plain"), "Canvas/Plain has no text");
}

TEST_F(AutomationRunnerTest, WaitAndClockTakeNumbers) {
    EXPECT_DOUBLE_EQ(runner.Execute("wait 1.5")["time"].get<double>(), 1.5);
    // The wait must really advance the world, not just report a time.
    EXPECT_DOUBLE_EQ(host.world.Clock().Time(), 1.5);
    // Past ten years a number is a mistake, and wait 1e300 would never end.
    for (auto bad : {"wait", "wait soon", "wait -1", "wait nan", "wait 1e300", "wait 315576001", "clock 5", "clock +x",
                     "clock +1e300", "clock -315576001"})
        Error(bad);
    // Still 1.5, so none of the refused lines let time pass.
    EXPECT_DOUBLE_EQ(host.world.Clock().Time(), 1.5);
    runner.Execute("clock +3600");
    runner.Execute("clock -600.5");
    // 3600 forward and 600.5 back leave 2999.5, which shows that the sign reaches the host.
    EXPECT_DOUBLE_EQ(host.clockJumps, 2999.5);
}

TEST_F(AutomationRunnerTest, StateWithARecordedStateChecksItAndNamesTheFirstDifference) {
    // A match answers with the current state, just as the command does without an argument.
    EXPECT_EQ(runner.Execute(R"(state {"cash":"12"})")["cash"], "12");
    // The ok field belongs to the answer and not to the state, so the comparison passes over it;
    // otherwise a copied answer could not match.
    Ok(R"(state {"cash":"12","ok":true})");  // a pasted answer
    auto differs = runner.Execute(R"(state {"cash":"13"})");
    EXPECT_FALSE(differs["ok"].get<bool>());
    EXPECT_EQ(differs["error"], R"(state differs at cash: recorded "13", now "12")");
    EXPECT_EQ(differs["field"], "cash");
    // A recorded field that the state lacks is a difference too. Here cash matches, so gems is the
    // first one named.
    EXPECT_EQ(Error(R"(state {"cash":"12","gems":3})"), "state differs at gems: recorded 3, now missing");
    EXPECT_EQ(Error("state cash"), "state takes no argument, or a state to compare with as one JSON object");
    EXPECT_EQ(Error("ad skip"), "not finish") << "the host's reason";
}

TEST_F(AutomationRunnerTest, ARefusedLineDoesNothingAndAScreenshotGoesOnlyIntoAFolderThatIsThere) {
    EXPECT_EQ(Error("quit now please"), R"(quit takes no argument; "now please" is left over)");
    EXPECT_TRUE(host.running);
    EXPECT_EQ(Error("clock +-3600"),
              R"(clock: SECONDS "+-3600" is not a number (digits, one sign at most, "." as decimal point))");
    EXPECT_EQ(host.clockJumps, 0);

    enginetest::TempFolder temp;
    const auto missing = temp.Path() / "not" / "there";
    EXPECT_EQ(Error("screenshot " + (missing / "shot.png").string()), "screenshot: no folder " + missing.string());
    // The missing folder is not created on the way, not even its first level.
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "not"));
    // The temporary stream closes at the end of this statement, leaving a plain file where the
    // next path needs a folder.
    std::ofstream(temp.Path() / "file") << "x";
    Error("screenshot " + (temp.Path() / "file" / "shot.png").string());
    EXPECT_TRUE(host.screenshots.empty());
    EXPECT_TRUE(Ok("screenshot " + (temp.Path() / "shot.png").string()));
    // A bare file name has an empty parent path, which must not be taken for a missing folder.
    EXPECT_TRUE(Ok("screenshot shot.png")) << "the working folder";
    EXPECT_EQ(host.screenshots.size(), 2u);
}

TEST_F(AutomationRunnerTest, StoppedGameTakesOnlyTheClockEventsAndRestart) {
    // The host clears its running flag, and from then on commands that need the game are refused
    // before they reach a node or the state.
    runner.Execute("quit");
    EXPECT_EQ(Error("state"), "the game is not running; use restart");
    EXPECT_EQ(Error("click Canvas/Go"), "the game is not running; use restart");
    EXPECT_EQ(Error("tap 540 960"), "the game is not running; use restart");
    EXPECT_TRUE(runner.Execute("clock +3600")["ok"].get<bool>());
    EXPECT_DOUBLE_EQ(host.clockJumps, 3600);
    EXPECT_TRUE(runner.Execute("events")["ok"].get<bool>());
    EXPECT_TRUE(runner.Execute("restart")["ok"].get<bool>());
    // The state is answered again, so restart lifts the refusal.
    EXPECT_EQ(runner.Execute("state")["cash"], "12");
}

TEST_F(AutomationRunnerTest, RunAnswersEveryCommandLineAndCountsFailures) {
    // Seven lines, of which the comment and the blank one get no answer. Of the five commands,
    // "fly away" and "ad maybe" fail, which gives the 2 that Run returns.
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

TEST_F(AutomationRunnerTest, AChangeTheGameCouldNotStoreFailsTheCommandThatCausedIt) {
    // The click itself lands; Buy's listener reports the refused save, and the runner turns that
    // report into the command's error. The report is used up by this, so the next command does not
    // fail for it.
    EXPECT_EQ(Error("click Canvas/Buy"), "The purchase could not be saved");
    EXPECT_TRUE(runner.Execute("click Canvas/Go")["ok"].get<bool>()) << "told once";
}

// Bytes that are not UTF-8, control bytes and long lines each get exactly one answer that
// is a JSON line, however the command echoes them.
TEST_F(AutomationRunnerTest, EveryLineGetsOneJsonAnswerWhateverItsBytes) {
    // The length is passed for the text with a zero byte in it, since building it from a plain
    // character pointer would stop there and leave only "te".
    const std::string lines[] = {"click Canvas/\xff\xfe\x80",        "\xc3\x28 wait",    std::string("te\0xt", 5),
                                 "text " + std::string(100000, 'a'), "\x01\x02\x1b[31m", "wait \xe2\x82"};
    std::string script;
    for (const auto& line : lines) script += line + "\n";
    std::istringstream in(script);
    std::ostringstream out;
    EXPECT_EQ(runner.Run(in, out), 5) << "the text probe's answer is no failure of the run";
    std::istringstream answers(out.str());
    int answered = 0;
    for (std::string line; std::getline(answers, line); ++answered) {
        // parse throws on raw control bytes and on text that is not valid UTF-8, so whatever the
        // answer echoes has to be escaped or replaced before it is written.
        const auto answer = nlohmann::json::parse(line);
        EXPECT_FALSE(answer["ok"].get<bool>()) << line;
    }
    // Six lines went in, so a skipped line or an extra answer would show in this count.
    EXPECT_EQ(answered, 6);
}

}  // namespace
