/*
 * Builds small node trees in a world, runs frames and compares what the components logged, when
 * and in which order. The first tests step single frames and check lifecycle hooks, tree changes,
 * cloning, destruction, posted events and clocks. The later ones run the same scenario once with
 * every frame and once fast-forwarded: logs and end positions must match while the frame count
 * drops. Components reach the test's log or counters through raw pointers, which have to be set
 * before a hook uses them.
 */
#include "engine/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/clock.h"
#include "engine/tween.h"

namespace {

using engine::Node;
using Log = std::vector<std::string>;

// Writes its lifecycle calls as "name:Hook".
struct Recorder : engine::Cloneable<Recorder> {
    // Not owned, and followed without a check by every hook, so it must be set before the
    // component can wake.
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

// On a node that is active in a world, Awake is logged before this returns. Tests interested only
// in later hooks therefore clear the log after calling it.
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
    // Disabling comes after Awake has run, so d appears once in the log and then gets neither
    // Start nor updates.
    disabled.SetEnabled(false);
    AddRecorder(hidden, log, "h");
    EXPECT_EQ(log, (Log{"a:Awake", "d:Awake"})) << "hidden components wait to be shown";

    log.clear();
    // This reaches 0.02 seconds of game time, where a fixed pass is due. The next tick ends at
    // 0.03 without one, and the last at 0.04 has one again.
    world.Tick(0.02);
    EXPECT_EQ(log, (Log{"a:Start", "a:Fixed", "a:Update"}));

    log.clear();
    hidden.SetActive(true);
    EXPECT_EQ(log, (Log{"h:Awake"}));
    log.clear();
    world.Tick(0.01);
    // Pending starts run ahead of the whole update pass: h starts before a updates, although a
    // comes first in the tree.
    EXPECT_EQ(log, (Log{"h:Start", "a:Update", "h:Update"}));

    log.clear();
    shown.SetActive(false);
    // Pausing only notifies active components. The world still runs its hooks when it is ticked,
    // and the hidden node hears nothing.
    world.Pause(true);
    world.Tick(0.01);
    EXPECT_EQ(log, (Log{"h:Pause", "h:Fixed", "h:Update"}));
}

TEST_F(WorldTest, ComponentAddedDuringAFrameStartsBeforeItsFirstUpdate) {
    struct Spawner : engine::Component {
        Log* log = nullptr;
        bool done = false;
        // Adds a node while the update pass is under way, once only, so the second frame shows
        // just that one node's hooks.
        void Update(float) override {
            if (done) return;
            done = true;
            AddRecorder(GetNode().AddChild("late"), *log, "late");
        }
    };
    world.Root().AddChild("spawner").AddComponent<Spawner>().log = &log;
    world.Tick(0.01);
    // Awake comes at once, but Start and the first Update wait for the next frame even though this
    // pass was still running.
    EXPECT_EQ(log, (Log{"late:Awake"}));
    world.Tick(0.01);
    EXPECT_EQ(log, (Log{"late:Awake", "late:Start", "late:Fixed", "late:Update"}));
}

// The frame loop keeps its list of active components between frames; every change to the
// trees must still show in the very next pass, and changes made during a pass in that pass.
TEST_F(WorldTest, UpdatesFollowTreeChangesBetweenAndDuringFrames) {
    // Hides its target from within an update pass, then forgets it so that later frames are left
    // alone.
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
    // Runs one frame and reduces the log to the names that were updated, in order: "a:Update"
    // becomes "a" and other hooks are dropped.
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

    // The component stays enabled and its node was not switched off itself; the inactive parent
    // alone keeps it from updating.
    a.SetParent(&hidden);
    EXPECT_EQ(updatesOfOneFrame(), (Log{"b"}));
    a.SetParent(&world.Root());

    world.Root().AddChild("first").AddComponent<Hider>().target = &b;
    // These three moves fix the sibling order as hider, b, a, whatever the earlier moves left. The
    // hider must come before b for its change to count in the same pass.
    world.Root().Child("first")->SetAsLastSibling();
    b.SetAsLastSibling();
    a.SetAsLastSibling();
    EXPECT_EQ(updatesOfOneFrame(), (Log{"a"})) << "b was hidden earlier in the same pass";
}

TEST_F(WorldTest, AComponentWithoutUpdateStartsWhenFirstEnabled) {
    // With no Update of its own it gives the frame loop no regular work, yet its pending Start
    // must not be forgotten while it is disabled.
    struct Starter : engine::Component {
        Log* log = nullptr;
        void Start() override { log->push_back("Start"); }
    };
    auto& starter = world.Root().AddChild("s").AddComponent<Starter>();
    starter.log = &log;
    starter.SetEnabled(false);
    // Five frames pass without a Start, and the first frame after enabling still delivers it.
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
    // The copy takes over the prototype's log and name, which is why its Awake is written as "t".
    // The template itself stays asleep.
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
    // Weak handles let the test ask whether a node is gone without touching the node.
    engine::Weak<Node> weakNow(&now), weakLater(&later);
    world.Tick(0.01);
    log.clear();

    world.Destroy(now);
    // Destroying a node takes its children along immediately: the hook belongs to a component on
    // the child, and it runs before the call returns.
    EXPECT_EQ(log, (Log{"c:Destroy"}));
    EXPECT_EQ(weakNow.Get(), nullptr);
    EXPECT_EQ(world.Find("now"), nullptr);
    world.Destroy(now);  // twice is harmless
    EXPECT_EQ(log.size(), 1u);

    log.clear();
    world.Destroy(later, 0.05);
    // Four frames end at 0.01 to 0.04, each with an update. The fifth reaches the 0.05 delay, and
    // the destroy hook is the last thing that frame logs.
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
    // The event runs ahead of even the pending Start. The frame ends at 0.01 seconds, too early
    // for a fixed pass.
    EXPECT_EQ(log, (Log{"event", "r:Start", "r:Update"}));
}

TEST_F(WorldTest, TickAdvancesTheVirtualDeviceClockAndMarksTheCurrentWorld) {
    engine::VirtualDeviceClock device(1'700'000'000);
    // The device clock is a global setting and this one is a local object, so it is taken out
    // again below before it goes out of scope.
    engine::DeviceClock::Use(&device);
    engine::World other;
    // Constructing a world makes it the current one. The draw hook then shows that running another
    // world's frames makes that world current instead.
    EXPECT_EQ(engine::World::Current(), &other);
    engine::World* seen = nullptr;
    world.SetDrawHook([&](engine::World&) { seen = engine::World::Current(); });
    // 2.5 seconds in steps of 0.5 make five frames, and the device clock moves by the same 2.5
    // seconds.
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
    // No frame has run yet, so the component hears of the quit without ever having been started.
    world.Quit();
    EXPECT_TRUE(world.QuitRequested());
    EXPECT_EQ(log, (Log{"r:Quit"}));
}

// ---- fast-forward ----

// What a small world does and when, in a log of "what@time".
struct Timeline : engine::Behaviour {
    Log* log = nullptr;
    void Note(const std::string& what) {
        // Eight characters keep all six decimals below ten seconds, as in "0.250000", and five
        // from ten on. An event that lands in a different frame therefore changes the log.
        log->push_back(what + "@" + std::to_string(GetWorld()->Clock().Time()).substr(0, 8));
    }
};

// Its Update counts as game logic, so while busy it makes every frame due in a fast-forward.
struct LogicUpdate : engine::Component {
    int* frames = nullptr;
    bool busy = true;  // false: waits for input, as a camera drag does
    void Update(float) override { ++*frames; }
    bool HasFrameWork() const override { return busy; }
};

// Its Update matters only for what is drawn, so a fast-forward may skip it until the last frame.
struct DrawingUpdate : engine::Component {
    int* frames = nullptr;
    void Update(float) override { ++*frames; }
    bool DrawingOnly() const override { return true; }
};

// Each case sets up one kind of due moment on a fresh world and its owner.
struct DueCase {
    const char* name;
    // A plain function pointer, so the lambdas in the case list cannot capture and must take all
    // they need from the world and the owner.
    void (*setUp)(engine::World&, Timeline&);
};
// GoogleTest calls this to print the parameter by its name.
void PrintTo(const DueCase& c, std::ostream* os) { *os << c.name; }

class FastForwardTest : public ::testing::TestWithParam<DueCase> {
  protected:
    // Runs the case for `seconds` one way and returns its log and the frames it ran.
    std::pair<Log, std::uint64_t> Run(bool fastForward, double seconds) {
        // A new world for each run starts both at time zero with no frames counted, so the two
        // results can be compared directly.
        engine::World world;
        Log log;
        auto& owner = world.Root().AddChild("owner").AddComponent<Timeline>();
        owner.log = &log;
        GetParam().setUp(world, owner);
        if (fastForward)
            world.FastForward(seconds);
        else
            world.Advance(seconds);
        return {log, world.Clock().FrameCount()};
    }
};

TEST_P(FastForwardTest, RunsOnlyFramesWithSomethingDueAndLogsTheSame) {
    // At 60 frames a second, 10.01 seconds are 600.6 frames, rounded up to 601. The fast run must
    // stay below 150 of them, since 601 / 4 is an integer division.
    const auto [reference, allFrames] = Run(false, 10.01);
    const auto [jumped, fewFrames] = Run(true, 10.01);
    // Two empty logs would be equal as well, so the case has to prove that it logged something.
    EXPECT_FALSE(reference.empty());
    EXPECT_EQ(jumped, reference);
    EXPECT_EQ(allFrames, 601u);
    EXPECT_LT(fewFrames, allFrames / 4);
}

// The lengths differ so that the resumes fall at uneven times. Each wait counts from the resume
// before it, so a shifted frame would move every later entry.
engine::Task Waits(Timeline& t) {
    for (double wait : {0.25, 1.0, 0.5, 2.0 / 3}) {
        co_await engine::WaitSeconds{wait};
        t.Note("wait");
    }
    // These last two waits depend on the next frame and the next fixed step rather than on a
    // length of time, and a jump has to honour them too.
    co_await engine::NextFrame{};
    t.Note("frame");
    co_await engine::WaitFixedStep{};
    t.Note("fixed");
}

INSTANTIATE_TEST_SUITE_P(
    Moments, FastForwardTest,
    ::testing::Values(DueCase{"Waits", [](engine::World&, Timeline& t) { t.StartCoroutine(Waits(t)); }},
                      DueCase{"Invokes",
                              [](engine::World&, Timeline& t) {
                                  // The repeating call and the single one share an owner, so due
                                  // moments from separate calls are mixed in one run.
                                  t.InvokeRepeating([&t] { t.Note("repeat"); }, 0.4, 1.3);
                                  t.Invoke([&t] { t.Note("once"); }, 7.77);
                              }},
                      DueCase{"TweenEnds",
                              [](engine::World& world, Timeline& t) {
                                  Node& n = world.Root().AddChild("moved");
                                  // The first end starts the second tween from inside its
                                  // callback, so the jump must pick up a moment that did not exist
                                  // when it began: about 1.5 + 0.7 + 2 = 4.2 seconds.
                                  engine::tween::MoveLocalX(n, 5, 1.5).OnComplete([&world, &t, &n] {
                                      t.Note("moved");
                                      engine::tween::MoveLocalX(n, 9, 2).SetDelay(0.7).OnComplete(
                                          [&t] { t.Note("again"); });
                                  });
                              }},
                      DueCase{"DelayedDestroy",
                              [](engine::World& world, Timeline& t) {
                                  Node& doomed = world.Root().AddChild("doomed");
                                  // Logs the moment the delayed destruction takes place; without
                                  // it this case would write nothing.
                                  struct Farewell : engine::Component {
                                      Timeline* t = nullptr;
                                      void OnDestroy() override { t->Note("destroyed"); }
                                  };
                                  doomed.AddComponent<Farewell>().t = &t;
                                  world.Destroy(doomed, 3.3);
                              }}),
    [](const ::testing::TestParamInfo<DueCase>& info) { return std::string(info.param.name); });

TEST(FastForward, PerFrameWorkKeepsEveryFrameAndDrawingWaitsForTheLastOne) {
    engine::World world;
    int logic = 0, drawing = 0;
    Node& n = world.Root().AddChild("n");
    n.AddComponent<LogicUpdate>().frames = &logic;
    n.AddComponent<DrawingUpdate>().frames = &drawing;
    world.FastForward(1);
    EXPECT_EQ(logic, 60) << "a game object's Update is due every frame";
    EXPECT_EQ(drawing, 1) << "drawing-only work runs in the drawn last frame";
    world.Advance(1);
    EXPECT_EQ(drawing, 61) << "every frame of Advance is drawn";

    // One that waits for input needs no frames of its own.
    n.GetComponent<LogicUpdate>()->busy = false;
    const auto frames = world.Clock().FrameCount();
    world.FastForward(10);
    EXPECT_EQ(world.Clock().FrameCount(), frames + 1) << "only the drawn last frame";
}

engine::Task MovesAndWrites(Node& a, Node& b) {
    engine::tween::MoveLocalX(a, 5, 0.25);
    // Two tweens move b at once, the older ending at 2 seconds and the newer at 1. Skipped end
    // writes must follow the order of the ends, not the order in which the tweens were made.
    engine::tween::MoveLocalX(b, 7, 2);  // ends after the newer one below
    auto later = engine::tween::MoveLocalX(b, 3, 1);
    co_await engine::WaitSeconds{0.5};
    a.transform.localPosition.x = -1;  // after its tween ended: this write stands
    // A callback given once the tween moves calls for its end's frame after all.
    later.OnComplete([&b] { b.transform.localPosition.y = static_cast<float>(b.GetWorld()->Clock().Time()); });
    // Starts from the -1 written just above. If the end value of the first tween were written
    // late, it would overwrite that and shift this whole movement.
    engine::tween::MoveLocalX(a, 9, 4);
    co_await engine::WaitSeconds{2};
    engine::tween::MoveLocalX(b, 0, 2);  // from where the two before left it
}

TEST(FastForward, TweensWithNothingToCallAtTheirEndLeaveNodesAsEveryFrameWould) {
    // Their ends get no frames of their own; what those frames wrote is written in order
    // before the next frame runs, so direct writes and later tweens' start values agree.
    std::vector<std::vector<float>> ends;
    std::vector<std::uint64_t> frames;
    // The run with every frame comes first, so index 0 is the reference and index 1 the
    // fast-forward in the checks below.
    for (bool fastForward : {false, true}) {
        engine::World world;
        Node& a = world.Root().AddChild("a");
        Node& b = world.Root().AddChild("b");
        auto& owner = world.Root().AddChild("owner").AddComponent<Timeline>();
        owner.StartCoroutine(MovesAndWrites(a, b));
        fastForward ? world.FastForward(3) : world.Advance(3);
        ends.push_back({a.transform.localPosition.x, b.transform.localPosition.x, b.transform.localPosition.y});
        frames.push_back(world.Clock().FrameCount());
    }
    EXPECT_EQ(ends[1], ends[0]);
    // The last tween on a starts at about 0.5 and takes 4 seconds, so it is still under way at 3.
    // This compares a position in mid-movement, not just a final value.
    EXPECT_NE(ends[0][0], 9.0f) << "the fixture ends while the tweens move";
    // The callback stored the clock's time in y, and the tolerance is a little more than one frame
    // of 1/60 second.
    EXPECT_NEAR(ends[0][2], 1, 0.02) << "the callback ran at the tween's end";
    // The owner's start with the first tween steps, the two waits, the callback's frame
    // and the drawn last frame.
    EXPECT_EQ(frames[1], 5u);
}

// Shown in the middle of a fast-forward; `Started` says whether it has a Start of its own.
template <bool Started>
struct Shown : engine::Component {
    // Both variants override Start, but the second only forwards to the base. It must be treated
    // as having nothing to start despite the override.
    void Start() override {
        if constexpr (Started)
            started = true;
        else
            engine::Component::Start();
    }
    bool started = false;
};

// Shows the nodes at about 0.5 and 1.5 seconds, so any frame needed for a Start comes apart from
// the other due moments.
engine::Task ShowOneBetweenDueMoments(Node& first, Node& second) {
    co_await engine::WaitSeconds{0.5};
    first.SetActive(true);
    co_await engine::WaitSeconds{1};
    second.SetActive(true);
}

template <bool Started>
std::uint64_t FramesShowingTwo() {
    engine::World world;
    Node& first = world.Root().AddChild("first");
    Node& second = world.Root().AddChild("second");
    for (Node* n : {&first, &second}) {
        // Hidden before the component is added, so neither one wakes or starts until the coroutine
        // shows it.
        n->SetActive(false);
        n->AddComponent<Shown<Started>>();
    }
    world.Root().AddChild("owner").AddComponent<Timeline>().StartCoroutine(ShowOneBetweenDueMoments(first, second));
    world.FastForward(10);
    // The other variant never sets the flag, so only its frame count can be checked.
    if (Started) {
        EXPECT_TRUE(first.GetComponent<Shown<Started>>()->started);
        EXPECT_TRUE(second.GetComponent<Shown<Started>>()->started);
    }
    return world.Clock().FrameCount();
}

TEST(FastForward, AClassWithNothingToStartNeedsNoFrameToStartIn) {
    // The first objects of a class show which of its hooks are empty; after them, the two
    // waits and the drawn last frame, and a Start to run adds the frame after each show.
    FramesShowingTwo<true>();
    // The counts of these first runs are ignored. Every call builds its own world, so what is
    // learned about a class has to outlast the world that learned it.
    FramesShowingTwo<false>();
    // Two waits, two starts and the last frame make 5; without the starts, 3 remain.
    EXPECT_EQ(FramesShowingTwo<true>(), 5u);
    EXPECT_EQ(FramesShowingTwo<false>(), 3u);
}

TEST(FastForward, TheDeviceClockReadsTheSameAtTheSameGameTime) {
    engine::VirtualDeviceClock device(1'700'000'000);
    // Stays in use across both worlds, so the second reading includes the first run: 1234.5 +
    // 1234.5 = 2469 seconds after the start.
    engine::DeviceClock::Use(&device);
    std::vector<double> seen;
    {
        engine::World world;
        world.Advance(1234.5);
        seen.push_back(device.NowUnixSeconds());
    }
    {
        engine::World world;  // a restart goes on from there
        world.FastForward(1234.5);
        seen.push_back(device.NowUnixSeconds());
    }
    engine::DeviceClock::Use(nullptr);
    EXPECT_EQ(seen, (std::vector<double>{1'700'001'234.5, 1'700'002'469.0}));
}

}  // namespace
