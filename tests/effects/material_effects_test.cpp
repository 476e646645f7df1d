/*
 * Checks components that change over time: glowing materials, a projector that flips through
 * frames, effects that follow a character's scale, and turning wheels. Each test builds its own
 * small world, ticks it by chosen amounts and reads the result from the material or transform. For
 * the stepped effects the first tick is half a step, so later samples fall midway between changes
 * and rounding of the delays cannot shift them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/animate_projector.h"
#include "effects/emission.h"
#include "effects/material_glow.h"
#include "effects/material_glow_vehicle.h"
#include "effects/material_renderer.h"
#include "effects/projector.h"
#include "effects/scale_character_effect.h"
#include "effects/zure_wheel_rotator.h"
#include "engine/node.h"
#include "engine/world.h"

namespace {

// The material is added first so that a glow component put on the node afterwards has something to
// light.
engine::Node& GlowingPart(engine::World& world, const std::string& name) {
    engine::Node& node = world.Root().AddChild(name);
    node.AddComponent<MaterialRenderer>();
    return node;
}

void ExpectScale(const engine::Vec3& got, const engine::Vec3& want) {
    EXPECT_FLOAT_EQ(got.x, want.x);
    EXPECT_FLOAT_EQ(got.y, want.y);
    EXPECT_FLOAT_EQ(got.z, want.z);
}

// Reads the first channel only and needs an emission colour to be set already, so tests check
// HasColor where there may be none.
float Emission(engine::Node& node) { return MaterialOf(node)->GetColor(EmissionColor).x; }

TEST(MaterialGlow, PulsesUpAndDownHoldingEachEndForTwoSteps) {
    struct Case {
        const char* name;
        int topStep;
        float base;
        std::vector<int> steps;
    };
    // The name's leading id selects the height and colour of the pulse. Emission is step x base,
    // so 2822 peaks at 2 x 0.1872549, about 0.3745. Each end appears twice in a row because the
    // turn repeats the value before moving on.
    const Case cases[] = {
        {"2829_body", 1, 1.0f, {0, 1, 1, 0, 0, 1, 1, 0}},
        {"2822_wing", 2, 0.1872549f, {0, 1, 2, 2, 1, 0, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        engine::Node& part = GlowingPart(world, c.name);
        auto& glow = part.AddComponent<MaterialGlow>();
        const double delay = c.topStep == 1 ? glow.lightDelay2829 : glow.lightDelay2822;
        world.Tick(delay / 2);  // Start; sample halfway through each step from here on
        EXPECT_FALSE(MaterialOf(part)->HasColor(EmissionColor)) << "nothing before the first delay";
        for (int expected : c.steps) {
            world.Tick(delay);
            EXPECT_FLOAT_EQ(Emission(part), expected * c.base);
            // The fourth channel stays 0 at every step, even at the peak.
            EXPECT_EQ(MaterialOf(part)->GetColor(EmissionColor).w, 0.0f);
        }
    }
}

TEST(MaterialGlow, OnlyANameBeginningWithTheIdGlows) {
    engine::World world;
    engine::Node& glowing = GlowingPart(world, "2862_body");
    engine::Node& plain = GlowingPart(world, "body_2862");
    glowing.AddComponent<MaterialGlow>();
    plain.AddComponent<MaterialGlow>();
    world.Advance(1.0);
    const Vec4 c = MaterialOf(glowing)->GetColor(EmissionColor);
    EXPECT_GT(c.z, 0.0f);
    // The ratio of two channels does not depend on the current step, so the colour can be checked
    // without knowing where in the pulse the sample falls.
    EXPECT_FLOAT_EQ(c.y / c.z, 0.1277957f / 0.1857496f);
    EXPECT_FALSE(MaterialOf(plain)->HasColor(EmissionColor));
}

TEST(MaterialGlow, ACopyGlowsItsOwnObjectNotTheTemplatesTarget) {
    engine::World world;
    engine::Node& templ = GlowingPart(world, "2829_t");
    templ.SetActive(false);
    engine::Node& other = GlowingPart(world, "other");
    // The template deliberately points at a different node. The copy must drop that inherited
    // target and light itself, or every copy would light the same object.
    templ.AddComponent<MaterialGlow>().lightMaterial = &other;
    engine::Node& copy = world.Instantiate(templ);
    copy.SetActive(true);
    world.Advance(0.5);
    EXPECT_TRUE(MaterialOf(copy)->HasColor(EmissionColor));
    EXPECT_FALSE(MaterialOf(other)->HasColor(EmissionColor));
}

TEST(MaterialGlowVehicle, FadesAllLightsFromSixtyTimesTheirStartColourAndBack) {
    engine::World world;
    engine::Node& a = GlowingPart(world, "lampA");
    engine::Node& b = GlowingPart(world, "lampB");
    // Only the first lamp has a start colour. The second takes it over, so its peak is 60 x 0.01 =
    // 0.6.
    MaterialOf(a)->SetColor(EmissionColor, {0.01f, 0.02f, 0.03f, 1});
    auto& glow = world.Root().AddChild("car").AddComponent<MaterialGlowVehicle>();
    glow.lightObject = {&a, &b};
    const double d = glow.lightDelay;
    world.Tick(d / 2);
    std::vector<float> seen;
    // A full cycle is 122 samples: 61 going down from 60 to 0 and 61 going back up. Two more show
    // the top being held and the next descent starting.
    for (int i = 0; i < 124; ++i) {
        world.Tick(d);
        seen.push_back(Emission(b) / 0.01f);
    }
    EXPECT_NEAR(seen[0], 60, 1e-3);
    EXPECT_NEAR(seen[1], 59, 1e-3);
    EXPECT_NEAR(seen[60], 0, 1e-3);
    EXPECT_NEAR(seen[61], 0, 1e-3);  // the bottom is held for two steps
    EXPECT_NEAR(seen[121], 60, 1e-3);
    EXPECT_NEAR(seen[122], 60, 1e-3);
    EXPECT_NEAR(seen[123], 59, 1e-3);
    EXPECT_EQ(MaterialOf(a)->GetColor(EmissionColor), MaterialOf(b)->GetColor(EmissionColor));
    EXPECT_EQ(MaterialOf(a)->GetColor(EmissionColor).w, 0.0f);
}

TEST(MaterialGlowVehicle, WithoutLightsDoesNothing) {
    engine::World world;
    auto& glow = world.Root().AddChild("car").AddComponent<MaterialGlowVehicle>();
    world.Advance(1.0);
    // With an empty light list, the routine named Cycle must not be left running.
    EXPECT_FALSE(glow.IsRunning("Cycle"));
}

TEST(AnimateProjector, CyclesItsFramesAtItsRate) {
    engine::World world;
    engine::Node& node = world.Root().AddChild("shadow");
    auto& projector = node.AddComponent<Projector>();
    auto& flip = node.AddComponent<AnimateProjector>();
    flip.frames = {"f0", "f1", "f2", "f3"};
    const double step = 1.0 / flip.fps;
    world.Tick(step / 2);  // Start shows the first frame at once
    std::vector<std::string> shown{*projector.material.GetTexture("_ShadowTex")};
    for (int i = 0; i < 5; ++i) {
        world.Tick(step);
        shown.push_back(*projector.material.GetTexture("_ShadowTex"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"f0", "f1", "f2", "f3", "f0", "f1"}));
    // The index names the next frame to show, not the current one: f1 is on display, so it is
    // already 2.
    EXPECT_EQ(flip.FrameIndex, 2);
}

TEST(AnimateProjector, WithoutFramesOrProjectorShowsNothing) {
    engine::World world;
    engine::Node& empty = world.Root().AddChild("empty");
    auto& projector = empty.AddComponent<Projector>();
    empty.AddComponent<AnimateProjector>();
    // This node has frames but no projector, the reverse of the one above, and ticking it must do
    // no harm.
    world.Root().AddChild("alone").AddComponent<AnimateProjector>().frames = {"f0"};
    world.Advance(0.5);
    EXPECT_FALSE(projector.material.GetTexture("_ShadowTex"));
}

TEST(ScaleCharacterEffect, EffectsFollowTheCharactersScaleAndReturnExactly) {
    engine::World world;
    engine::Node& character = world.Root().AddChild("character");
    engine::Node& spark = character.AddChild("spark");
    spark.transform.localScale = {0.3f, 0.7f, 1.1f};
    auto& effect = character.AddComponent<ScaleCharacterEffect>();
    effect.allEffect = {&spark};
    // This tick passes with the character at scale 1, so the spark's own scale is the reference
    // for what follows.
    world.Tick(0.02);
    character.transform.localScale = {0.5f, 0.5f, 0.5f};
    world.Tick(0.02);
    ExpectScale(spark.transform.localScale, {0.15f, 0.35f, 0.55f});
    character.transform.localScale = {2, 2, 2};
    world.Tick(0.02);
    // The factor applies to the original scale, not the current one: 0.3 x 2 = 0.6, whereas
    // doubling the halved 0.15 would give only 0.3.
    ExpectScale(spark.transform.localScale, {0.6f, 1.4f, 2.2f});
    // A scale within rounding distance of 1 counts as exactly 1. The effect then gets its original
    // values back bit for bit, which is why the next check uses exact equality.
    character.transform.localScale = {1.0000001f, 1, 1};
    world.Tick(0.02);
    EXPECT_EQ(spark.transform.localScale, (engine::Vec3{0.3f, 0.7f, 1.1f}));
    EXPECT_EQ(effect.characterScaleX, 1.0f);
}

TEST(ZureWheelRotator, TurnsEachWheelForwardAboutItsOwnXAxisWhileRotating) {
    engine::World world;
    engine::Node& cart = world.Root().AddChild("Cart");
    engine::Node& front = cart.AddChild("FrontWheel");
    engine::Node& back = cart.AddChild("BackWheel");
    back.transform.localEuler = {10, 0, 0};
    auto& rotator = cart.AddComponent<ZureWheelRotator>();
    // An empty slot between two wheels must be skipped without stopping the one after it.
    rotator.wheels = {&front, nullptr, &back};
    world.Tick(0.02);  // starts; the first update already turns
    world.Tick(0.1);
    EXPECT_FLOAT_EQ(front.transform.localEuler.x, 48);  // (0.02 + 0.1) s x 400 degrees, forward
    // This wheel began at 10 degrees, so the turn adds to its starting angle: 10 + 48 = 58.
    EXPECT_FLOAT_EQ(back.transform.localEuler.x, 58);
    EXPECT_EQ(front.transform.localEuler.y, 0);
    EXPECT_EQ(front.transform.localEuler.z, 0);

    rotator.StopRotation();
    world.Tick(0.1);
    EXPECT_FLOAT_EQ(front.transform.localEuler.x, 48);
    rotator.StartRotation();
    world.Tick(0.8);  // 320 more degrees: past a full turn, kept within one
    // 48 + 320 = 368, which wraps to 8. The time spent stopped adds nothing, otherwise the result
    // would be 48.
    EXPECT_NEAR(front.transform.localEuler.x, 8, 1e-3);
}

}  // namespace
