#include "engine/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/clock.h"

namespace {

using engine::Node;
using Log = std::vector<std::string>;

// Writes its lifecycle calls as "name:Hook".
struct Recorder : engine::Cloneable<Recorder> {
    Log* log = nullptr;
    std::string name;
    void Note(const char* hook) { log->push_back(name + ":" + hook); }
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update(float) override { Note("Update"); }
    void FixedUpdate() override { Note("Fixed"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

Recorder& AddRecorder(Node& node, Log& log, std::string name) {
    // Copied from a filled-in prototype so Awake already sees the fields.
    Recorder proto;
    proto.log = &log;
    proto.name = std::move(name);
    return node.AddComponent<Recorder>(proto);
}

class WorldTest : public ::testing::Test {
  protected:
    engine::World world;
    Log log;
};

TEST_F(WorldTest, LifecycleOrderAndInactiveNodes) {
    Node& shown = world.Root().AddChild("shown");
    Node& hidden = world.Root().AddChild("hidden");
    hidden.SetActive(false);
    AddRecorder(shown, log, "a");
    Recorder& disabled = AddRecorder(shown, log, "d");
    disabled.SetEnabled(false);
    AddRecorder(hidden, log, "h");
    EXPECT_EQ(log, (Log{"a:Awake", "d:Awake"})) << "hidden components wait to be shown";

    log.clear();
    world.Tick(0.02);
    EXPECT_EQ(log, (Log{"a:Start", "a:Fixed", "a:Update"}));

    log.clear();
    hidden.SetActive(true);
    EXPECT_EQ(log, (Log{"h:Awake"}));
    log.clear();
    world.Tick(0.01);
    EXPECT_EQ(log, (Log{"h:Start", "a:Update", "h:Update"}));

    log.clear();
    shown.SetActive(false);
    world.Pause(true);
    world.Tick(0.01);
    EXPECT_EQ(log, (Log{"h:Pause", "h:Fixed", "h:Update"}));
}

TEST_F(WorldTest, ComponentAddedDuringAFrameStartsBeforeItsFirstUpdate) {
    struct Spawner : engine::Component {
        Log* log = nullptr;
        bool done = false;
        void Update(float) override {
            if (done) return;
            done = true;
            AddRecorder(GetNode().AddChild("late"), *log, "late");
        }
    };
    world.Root().AddChild("spawner").AddComponent<Spawner>().log = &log;
    world.Tick(0.01);
    EXPECT_EQ(log, (Log{"late:Awake"}));
    world.Tick(0.01);
    EXPECT_EQ(log, (Log{"late:Awake", "late:Start", "late:Fixed", "late:Update"}));
}

// The frame loop keeps its list of active components between frames; every change to the
// trees must still show in the very next pass, and changes made during a pass in that pass.
TEST_F(WorldTest, UpdatesFollowTreeChangesBetweenAndDuringFrames) {
    struct Hider : engine::Component {
        Node* target = nullptr;
        void Update(float) override {
            if (target) target->SetActive(false);
            target = nullptr;
        }
    };
    Node& a = world.Root().AddChild("a");
    Node& b = world.Root().AddChild("b");
    Node& hidden = world.Root().AddChild("hidden");
    hidden.SetActive(false);
    Recorder& ra = AddRecorder(a, log, "a");
    AddRecorder(b, log, "b");
    auto updatesOfOneFrame = [&] {
        log.clear();
        world.Tick(0.01);
        Log updates;
        for (auto& line : log)
            if (line.ends_with(":Update")) updates.push_back(line.substr(0, line.find(':')));
        return updates;
    };
    EXPECT_EQ(updatesOfOneFrame(), (Log{"a", "b"}));

    a.SetAsLastSibling();
    EXPECT_EQ(updatesOfOneFrame(), (Log{"b", "a"}));

    ra.SetEnabled(false);
    EXPECT_EQ(updatesOfOneFrame(), (Log{"b"}));
    ra.SetEnabled(true);

    a.SetParent(&hidden);
    EXPECT_EQ(updatesOfOneFrame(), (Log{"b"}));
    a.SetParent(&world.Root());

    world.Root().AddChild("first").AddComponent<Hider>().target = &b;
    world.Root().Child("first")->SetAsLastSibling();
    b.SetAsLastSibling();
    a.SetAsLastSibling();
    EXPECT_EQ(updatesOfOneFrame(), (Log{"a"})) << "b was hidden earlier in the same pass";
}

TEST_F(WorldTest, AComponentWithoutUpdateStartsWhenFirstEnabled) {
    struct Starter : engine::Component {
        Log* log = nullptr;
        void Start() override { log->push_back("Start"); }
    };
    auto& starter = world.Root().AddChild("s").AddComponent<Starter>();
    starter.log = &log;
    starter.SetEnabled(false);
    world.Advance(0.05, 0.01);
    EXPECT_TRUE(log.empty());
    starter.SetEnabled(true);
    world.Tick(0.01);
    EXPECT_EQ(log, (Log{"Start"}));
}

TEST_F(WorldTest, InstantiateWakesTheCopyOnly) {
    Node templ("Creature");
    AddRecorder(templ, log, "t");
    EXPECT_TRUE(log.empty()) << "a template outside the world sleeps";
    Node& parent = world.Root().AddChild("Mine");
    Node& copy = world.Instantiate(templ, &parent);
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(log, (Log{"t:Awake"}));
    EXPECT_EQ(world.Find("Mine/Creature"), &copy);
}

TEST_F(WorldTest, DestroyNowAndAfterADelay) {
    Node& now = world.Root().AddChild("now");
    Node& child = now.AddChild("child");
    AddRecorder(child, log, "c");
    Node& later = world.Root().AddChild("later");
    AddRecorder(later, log, "l");
    engine::Weak<Node> weakNow(&now), weakLater(&later);
    world.Tick(0.01);
    log.clear();

    world.Destroy(now);
    EXPECT_EQ(log, (Log{"c:Destroy"}));
    EXPECT_EQ(weakNow.Get(), nullptr);
    EXPECT_EQ(world.Find("now"), nullptr);
    world.Destroy(now);  // twice is harmless
    EXPECT_EQ(log.size(), 1u);

    log.clear();
    world.Destroy(later, 0.05);
    world.Advance(0.04, 0.01);
    EXPECT_NE(weakLater.Get(), nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), "l:Update"), 4);
    world.Tick(0.01);
    EXPECT_EQ(log.back(), "l:Destroy");
    EXPECT_EQ(weakLater.Get(), nullptr);
    log.clear();
    world.Tick(0.01);
    EXPECT_TRUE(log.empty());
}

TEST_F(WorldTest, PostedEventsRunAtTheNextFrameStart) {
    AddRecorder(world.Root().AddChild("r"), log, "r");
    log.clear();
    world.Post([&] { log.push_back("event"); });
    EXPECT_TRUE(log.empty());
    world.Tick(0.01);
    EXPECT_EQ(log, (Log{"event", "r:Start", "r:Update"}));
}

TEST_F(WorldTest, TickAdvancesTheVirtualDeviceClockAndMarksTheCurrentWorld) {
    engine::VirtualDeviceClock device(1'700'000'000);
    engine::DeviceClock::Use(&device);
    engine::World other;
    EXPECT_EQ(engine::World::Current(), &other);
    engine::World* seen = nullptr;
    world.SetDrawHook([&](engine::World&) { seen = engine::World::Current(); });
    world.Advance(2.5, 0.5);
    engine::DeviceClock::Use(nullptr);
    EXPECT_EQ(seen, &world);
    EXPECT_DOUBLE_EQ(device.NowUnixSeconds(), 1'700'000'002.5);
    EXPECT_DOUBLE_EQ(world.Clock().Time(), 2.5);
    EXPECT_EQ(world.Clock().FrameCount(), 5u);
}

TEST_F(WorldTest, QuitReachesActiveComponents) {
    AddRecorder(world.Root().AddChild("r"), log, "r");
    log.clear();
    world.Quit();
    EXPECT_TRUE(world.QuitRequested());
    EXPECT_EQ(log, (Log{"r:Quit"}));
}

}  // namespace
