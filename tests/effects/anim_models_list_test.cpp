/*
 * Covers the registry that hands out creature models, the age suffix used in picture names, and
 * the coin burst set off by a balloon's animation. The registry tests share a fixture that builds
 * three templates, then check lookups, the fallbacks for unknown ids, and the texture, scale and
 * parent of each copy. The coin test builds its own world and advances it tick by tick, because
 * the coins appear over time.
 */
#include "effects/anim_models_list.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/app_delegate.h"
#include "effects/animation_eventtest.h"
#include "effects/material_renderer.h"
#include "effects/objects.h"
#include "engine/node.h"
#include "engine/prefs.h"
#include "engine/singletons.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {

class AnimModelsListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The random seed is part of the folder name, and the preference file inside it is removed
        // with the folder in TearDown.
        dir = std::filesystem::temp_directory_path() /
              ("anim_models_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(dir);
        store = std::make_unique<engine::PreferenceStore>(dir / "prefs.json");
        engine::Prefs::Use(store.get());
        registry = &world.Root().AddChild("AnimModelsList").AddComponent<AnimModelsList>();
        // The start creature 2808 is not first, so the fallback model and the fallback
        // picture differ.
        registry->BuildTemplates({2862, 2808, 2811});
        // Added before the first tick. The registry ends up with this node as productHolder, the
        // parent of copies requested without one.
        world.Root().AddChild("ProductHolder");
        world.Tick(0.02);
    }
    void TearDown() override {
        // Runs while the world member still exists. AnimModelsList::Instance is static, so without
        // this a registry from one test could still be registered when the next test builds its
        // own.
        engine::Singletons::ForgetAll();
        engine::Prefs::Use(nullptr);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<engine::PreferenceStore> store;
    engine::World world;
    AnimModelsList* registry = nullptr;
};

TEST_F(AnimModelsListTest, UnknownCreatureGetsTheFirstTemplateAndTheStartId) {
    EXPECT_EQ(AnimModelsList::Instance, registry);
    EXPECT_EQ(registry->GetProductModel("2811")->Name(), "2811");
    EXPECT_EQ(registry->GetProductModel("2808")->Name(), "2808");
    // The two fallbacks differ: an unknown or empty name yields the first template, 2862, while an
    // unknown id is replaced by the start creature, 2808.
    EXPECT_EQ(registry->GetProductModel("9999")->Name(), "2862");
    EXPECT_EQ(registry->GetProductModel("")->Name(), "2862");
    EXPECT_EQ(registry->GetProductId(2862), 2862);
    EXPECT_EQ(registry->GetProductId(9999), 2808);
    EXPECT_EQ(registry->productHolder, world.Root().Child("ProductHolder"));
}

TEST_F(AnimModelsListTest, CopiesCarryTheAgeTextureAndScale) {
    struct Case {
        int productId, age;
        const char* texture;
        float scale;
    };
    // Age picks both the picture's last letter and the scale. Ages 1, 4 and 7 give a, b and c with
    // 0.75, 0.9 and 1.05, which fits 0.7 + 0.05 x age. Age 0 stands apart, with picture b at full
    // size.
    const Case cases[] = {
        {2808, 7, "Animal/2808/2808c", 1.05f},
        {2862, 1, "Animal/2862/2862a", 0.75f},
        {9999, 4, "Animal/2808/2808b", 0.9f},  // unknown id: the first model, the start creature's picture
        {2811, 0, "Animal/2811/2811b", 1.0f},
    };
    engine::Node& parent = world.Root().AddChild("Floor");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.productId);
        engine::Node* copy = registry->GetAnimObject(c.productId, c.age, false, &parent);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Parent(), &parent);
        EXPECT_EQ(copy->Name(), c.productId == 9999 ? "2862" : std::to_string(c.productId));
        EXPECT_TRUE(copy->ActiveInHierarchy());
        EXPECT_EQ(copy->GetComponentInChildren<MaterialRenderer>()->material.GetTexture("_MainTex"), c.texture);
        // The scale goes on the copy's first child, not on the copy's own node.
        EXPECT_EQ(copy->Children().front()->transform.localScale, (engine::Vec3{c.scale, c.scale, c.scale}));
    }
    // With no parent given and the third argument true, the copy goes under productHolder.
    engine::Node* held = registry->GetAnimObject(2811, 0, true);
    EXPECT_EQ(held->Parent(), registry->productHolder);
}

TEST_F(AnimModelsListTest, ASecondRegistryRemovesItself) {
    engine::Node& second = world.Root().AddChild("Second");
    second.AddComponent<AnimModelsList>();
    // The duplicate takes its whole node with it, not just the component, and the removal shows
    // only after a tick.
    world.Tick(0.02);
    EXPECT_EQ(AnimModelsList::Instance, registry);
    EXPECT_EQ(world.Root().Child("Second"), nullptr);
}

TEST(Objects, AgeSuffix) {
    EXPECT_EQ(Objects::ProductAgeSuffix(1), "a");
    EXPECT_EQ(Objects::ProductAgeSuffix(7), "c");
    EXPECT_EQ(Objects::ProductAgeSuffix(0), "b");
    EXPECT_EQ(Objects::ProductAgeSuffix(4), "b");
}

TEST(AnimationEventtest, PopsThenScattersFiveCoinsOneEveryTenthOfASecond) {
    engine::World world;
    engine::Node& scene = world.Root().AddChild("Scene");
    engine::Node& balloon = scene.AddChild("Balloon");
    balloon.rect.anchoredPosition = {40, 300};
    balloon.transform.localEuler = {0, 0, 30};
    auto& animator = balloon.AddComponent<engine::Animator>();
    engine::Node& coin = world.Root().AddChild("Coin");
    coin.transform.localEuler = {0, 0, 90};
    auto& test = world.Root().AddChild("Decor").AddComponent<AnimationEventtest>();
    test.hotbaloon = &animator;
    test.coin = &coin;
    world.Tick(0.01);

    auto coins = [&] {
        int n = 0;
        // The template coin hangs under the root, not under Scene, so only spawned copies are
        // counted.
        for (auto& child : scene.Children()) n += child->Name() == "Coin";
        return n;
    };
    test.TriggerAnimator();
    EXPECT_EQ(animator.RecentTriggers().back(), "Pop");
    EXPECT_EQ(coins(), 0) << "the coins wait one frame";
    // The first coin needs just one more frame. The other four follow at 0.1 s intervals, which
    // the loop below matches with one tick each.
    world.Tick(0.01);
    EXPECT_EQ(coins(), 1);
    for (int expected = 2; expected <= 5; ++expected) {
        world.Tick(0.1);
        EXPECT_EQ(coins(), expected);
    }
    // Five further intervals pass without a sixth coin, so the burst ends by itself.
    world.Tick(0.5);
    EXPECT_EQ(coins(), 5);
    engine::Node& last = *scene.Children().back();
    // A coin takes the balloon's position but no rotation. The balloon is turned by 30 and the
    // template by 90, so a zero angle cannot have come from either.
    EXPECT_EQ(last.rect.anchoredPosition, balloon.rect.anchoredPosition);
    EXPECT_EQ(last.transform.localEuler, (engine::Vec3{}));
}

}  // namespace
