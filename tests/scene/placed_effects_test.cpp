// The effects, the camera, the creature models and the safe area where the playfield
// places them, doing what they do in the running scene.
#include <set>

#include "../chain/chain_game.h"
#include "effects/anim_models_list.h"
#include "effects/camera.h"
#include "effects/emission.h"
#include "effects/pointer_input.h"
#include "effects/projector.h"
#include "platform/screen.h"
#include "scene/backdrop_camera.h"
#include "scene/templates/side_activity_panels.h"
#include "services/notch_fix.h"

namespace chaintest {
namespace {

// Reads the first component of the emission colour. A node without a material gives a constant -1,
// so it fails the pulse checks below: a set of samples holding only -1 has size 1 and a lowest
// value other than 0.
float Glow(engine::Node& node) {
    const Material* material = MaterialOf(node);
    return material ? material->GetColor(EmissionColor).x : -1;
}

class PlacedEffects : public ChainGame {
  protected:
    // Registered in the constructor, so the panels are known before SetUp calls Launch.
    PlacedEffects() : ChainGame(true) { RegisterSideActivityPanels(panels); }
    void SetUp() override {
        Launch();
        EndTutorial();
        // Floor 0 is opened here because the tests put their creatures on it. A failed assertion
        // in SetUp keeps the test body from running.
        ASSERT_TRUE(Click(FloorPath(0, "UnlockButtons/BtnUnlock")));
    }
    // A missing node is a non-fatal failure and the root stands in for it, so after such a failure
    // the later checks in the same test speak of the root.
    engine::Node& Find(const std::string& path) {
        engine::Node* node = world->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? *node : world->Root();
    }
    // The distinct values `read` takes over `seconds`, sampled every `step`.
    template <class Read>
    std::set<float> Samples(double seconds, Read read, double step = 0.1) {
        // Equal floats collapse into one entry, so the size counts changes of value and not
        // samples. Time advances before each read, so the value at the call itself is not taken.
        // Ten additions of 0.1 come to just under 1.0, so a second at the default step takes
        // eleven samples.
        std::set<float> seen;
        for (double t = 0; t < seconds; t += step) {
            Advance(step);
            seen.insert(read());
        }
        return seen;
    }
    engine::Node& OpenJackpot() {
        scene.ui->LoadStorePanel(PanelNo(Panel::PanelJackpot));
        Advance(0.1);
        engine::Node* panel = scene.ui->Slot(PanelNo(Panel::PanelJackpot));
        EXPECT_NE(panel, nullptr);
        return panel ? *panel : world->Root();
    }
};

TEST_F(PlacedEffects, AFloorsCreatureIsItsRegistryModelWithGlowShadowAndSparks) {
    GiveDragon(0, 2822);  // one of the creatures whose body glows
    Advance(0.1);
    engine::Node& dragon = Find(FloorPath(0, "Container/DragonHolder/Dragon"));
    EXPECT_EQ(dragon.transform.localScale, (engine::Vec3{0.7f, 0.7f, 0.7f}));
    engine::Node& body = Find(dragon.Path() + "/2822_body");
    EXPECT_EQ(body.GetComponent<engine::Image>()->picture, "dragon_2822");
    EXPECT_EQ(MaterialOf(body)->GetTexture("_MainTex"), "Animal/2822/2822b");  // age 0: the "b" picture
    EXPECT_EQ(body.transform.localScale, (engine::Vec3{1, 1, 1}));             // and the age scale 1

    const auto glow = Samples(1.0, [&] { return Glow(body); });
    EXPECT_GE(glow.size(), 3u) << "the body's glow pulses";
    engine::Node& shadow = Find(dragon.Path() + "/Shadow");
    // The last character of the texture's name stands for the frame, as its character code: a name
    // ending in "1" is recorded as 49. Four entries mean four different endings were seen.
    const auto frames = Samples(1.0, [&] {
        return static_cast<float>(shadow.GetComponent<Projector>()->material.GetTexture("_ShadowTex")->back());
    });
    EXPECT_EQ(frames.size(), 4u) << "the flip-book shadow cycles its four frames";

    // The sparks follow the body's scale, not the floor's 0.7 again.
    engine::Node& spark = Find(dragon.Path() + "/AttackSpark");
    // Taken while the body's scale is still 1, as checked above, so halving the body must halve
    // exactly this value. From a start of 1 the spark would go to 0.5; with the floor's scale
    // applied again it would be 0.35.
    const engine::Vec3 start = spark.transform.localScale;
    body.transform.localScale = {0.5f, 0.5f, 0.5f};
    Advance(0.02);
    EXPECT_FLOAT_EQ(spark.transform.localScale.x, start.x * 0.5f);

    // A tap on the model starts its work, as on any creature.
    ASSERT_TRUE(Click(dragon.Path()));
    Advance(0.5);
    EXPECT_EQ(dragon.GetComponent<engine::Animator>()->CurrentState(), "Attack");
}

TEST_F(PlacedEffects, ACreatureWithoutAModelOfItsOwnShowsTheFirstModelWithTheStartPicture) {
    ASSERT_NE(AnimModelsList::Instance, nullptr);
    AnimModelsList& models = *AnimModelsList::Instance;
    GiveDragon(0, Hub().startProductId);
    Advance(0.1);
    // Calling front() on an empty vector is undefined, so this has to stop the test.
    ASSERT_FALSE(models.animModels.empty());
    // Ties the first model to the start product, so that the comparison of the stray's name below
    // proves which model an unknown id falls back to.
    EXPECT_EQ(models.animModels.front()->Name(), std::to_string(Hub().startProductId));
    engine::Node* stray = models.GetAnimObject(999999, 0, false, &world->Root());
    ASSERT_NE(stray, nullptr);
    EXPECT_EQ(stray->Name(), models.animModels.front()->Name());
}

TEST_F(PlacedEffects, TheCartsWheelsTurnOnlyWhileItDrivesAndTheLampsPulse) {
    GiveDragon(0);
    Advance(0.1);
    engine::Node& wheel = Find("Playfield/TopCell/Cart/Pair/CartModel/WheelFront");
    const auto angle = [&] { return wheel.transform.localEuler.x; };
    Advance(1);
    EXPECT_EQ(angle(), 0) << "standing at the storage";
    ASSERT_TRUE(Click("Playfield/TopCell/Cart"));
    Advance(0.5);
    const float driving = angle();
    EXPECT_GT(driving, 0) << "forward about its axle while driving";
    Advance(0.6);  // at the storage, loading
    // The reference is taken only now, 1.1 s after the tap, because the wheel may still turn after
    // the reading at 0.5 s. The comparison is exact: the slightest turn while loading fails it.
    const float loading = angle();
    Advance(0.5);
    EXPECT_EQ(angle(), loading);

    for (const char* lamp : {"Playfield/Shaft/Elevator/Cabin/Lamp", "Playfield/TopCell/Cart/Pair/CartModel/Lamp"}) {
        engine::Node& node = Find(lamp);
        // The step is much finer than the default, about 248 samples, so that some fall on the
        // dark bottom and close to the peak. The set is ordered, so its first entry is the lowest
        // glow and its last the highest; 0.96 over sixty is a base colour of 0.016.
        const auto glow = Samples(
            3.1, [&] { return Glow(node); }, 0.0125);
        EXPECT_GE(glow.size(), 10u) << lamp;
        EXPECT_EQ(*glow.begin(), 0) << lamp << ": off at the bottom of the cycle";
        EXPECT_NEAR(*glow.rbegin(), 0.96f, 0.02f) << lamp << ": sixty times its base colour at the top";
    }
}

TEST_F(PlacedEffects, TheBackdropCameraZoomsByDeviceAndLeansNoFurtherThanItsLimit) {
    engine::Node& sky = Find("Playfield/Background");
    EXPECT_EQ(sky.GetComponent<Camera>()->fieldOfView, 70) << "the headless screen is a phone";

    // A fast upward drag held for a long time: the camera goes down to its limit and stays.
    PointerInput::Current() = {true, true, {0, 0, 0}};
    // The lowest point is kept besides the final position, so a camera that overshot its limit and
    // came back would still fail.
    float lowest = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        PointerInput::Current().position.y += 60;
        world->Tick(1.0 / 60);
        // Only the first tick sees a new press; the remaining 2999 see the same press held and
        // moved. At 60 frames a second the drag lasts 50 s.
        PointerInput::Current().pressedThisFrame = false;
        lowest = std::min(lowest, sky.transform.localPosition.y);
    }
    // The pointer state is shared and outlives this test, so it is released before the checks.
    PointerInput::Current() = {};
    EXPECT_FLOAT_EQ(lowest, -playfield::kCameraLean);
    EXPECT_FLOAT_EQ(sky.transform.localPosition.y, -playfield::kCameraLean);
}

TEST_F(PlacedEffects, RaysTurnBehindTheJackpotChest) {
    engine::Node& ray = Find(OpenJackpot().Path() + "/Window/Ray");
    const float before = ray.transform.localEuler.z;
    // Ticked directly, so that exactly two frames pass: two times three degrees is 6. A turn
    // scaled by time would differ 25-fold between these two frames.
    world->Tick(0.02);
    world->Tick(0.5);
    EXPECT_FLOAT_EQ(ray.transform.localEuler.z, before - 6) << "three degrees a frame, however long the frame";
}

// A notch of 96 pixels at the top and a home bar of 48 at the bottom.
class SafeArea : public PlacedEffects {
  protected:
    // Set in the constructor, ahead of the Launch in SetUp, so the scene starts with the notch in
    // place. The inset is global to the screen, hence the reset in the destructor.
    SafeArea() { platform::Screen::SetInset({96, 48, 0, 0}); }
    ~SafeArea() override { platform::Screen::SetInset({}); }
};

TEST_F(SafeArea, TheBarsAndEveryPanelKeepOutOfTheNotchAndTheHomeBar) {
    const std::string jackpot = OpenJackpot().Path();
    for (const std::string& path :
         {std::string("Playfield/ResourceBar"), std::string("Playfield/MenuStrip"), jackpot}) {
        engine::Node& node = Find(path);
        EXPECT_NE(node.GetComponent<Tolvo::NotchFix>(), nullptr) << path;
        // Anchors are fractions of the 1920 pixel height counted from the bottom: 48 / 1920 is
        // 0.025, and 1 - 96 / 1920 is 0.95.
        EXPECT_FLOAT_EQ(node.rect.anchorMin.y, 48.0f / 1920) << path;
        EXPECT_FLOAT_EQ(node.rect.anchorMax.y, 1 - 96.0f / 1920) << path;
        EXPECT_EQ(node.rect.sizeDelta, (engine::Vec2{0, 0})) << path << " fills the safe area";
    }
    // The bar's parts hang from the safe area's top, where the bar's band used to start.
    engine::Node& back = Find("Playfield/ResourceBar/Back");
    EXPECT_EQ(back.rect.anchorMin, (engine::Vec2{0.5f, 1}));
    // Half its own height below the top anchor: a height of 100 gives -50. The menu strip below
    // mirrors this with a positive offset from the bottom.
    EXPECT_FLOAT_EQ(back.rect.anchoredPosition.y, -back.rect.sizeDelta.y / 2);
    EXPECT_EQ(back.SiblingIndex(), 0) << "drawn under the figures and buttons";
    EXPECT_EQ(Find("Playfield/ResourceBar/Cash").rect.anchorMin, (engine::Vec2{0.5f, 1}));
    // The menu strip's parts stand on the safe area's bottom, above the home bar.
    engine::Node& strip = Find("Playfield/MenuStrip/Back");
    EXPECT_EQ(strip.rect.anchorMin, (engine::Vec2{0.5f, 0}));
    EXPECT_FLOAT_EQ(strip.rect.anchoredPosition.y, strip.rect.sizeDelta.y / 2);
    EXPECT_EQ(Find("Playfield/MenuStrip/BtnDragon").rect.anchorMin, (engine::Vec2{0.5f, 0}));
}

}  // namespace
}  // namespace chaintest
